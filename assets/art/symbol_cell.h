#pragma once

#include "reels/symbols.h"

#include <QImage>
#include <QPainter>

namespace art {

// Draws the symbol over a reel cell at the painter's origin.
void paintSymbol(QPainter& painter, reels::Symbol symbol);

// A whole 90 x 90 cell: the symbol on the starry ground, exactly as the strips show it.
QImage symbolCell(reels::Symbol symbol);

} // namespace art
