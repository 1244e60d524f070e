#pragma once

#include <QPainterPath>
#include <QRectF>

namespace art {

// Heavy slab-serif letters for the card symbols, each filling the given box. They
// are drawn here rather than taken from a font, so that they look the same on every
// machine that builds the pictures.
QPainterPath digitOne(const QRectF& box);
QPainterPath digitZero(const QRectF& box);
QPainterPath letterJ(const QRectF& box);
QPainterPath letterQ(const QRectF& box);
QPainterPath letterK(const QRectF& box);

} // namespace art
