#pragma once

#include <QPainter>

namespace art {

// The four card symbols, each drawn centred in a reel cell.
void paintTen(QPainter& painter);   // a red "10"
void paintJack(QPainter& painter);  // a blue "J" with a small shield
void paintQueen(QPainter& painter); // a gold "Q" under a tiara
void paintKing(QPainter& painter);  // a red "K" under a crown

} // namespace art
