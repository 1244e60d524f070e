#pragma once

#include <QPainter>
#include <QRectF>

namespace art {

// The king's crown: five gold points tipped with pearls over a jewelled band.
void paintKingsCrown(QPainter& painter, const QRectF& box);

// The queen's crown: a silver tiara with a ruby in its middle.
void paintQueensCrown(QPainter& painter, const QRectF& box);

// The jack's small shield: a red field with a gold star inside a silver rim.
void paintShield(QPainter& painter, const QRectF& box);

} // namespace art
