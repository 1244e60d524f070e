#pragma once

#include "reels/symbols.h"

#include <array>

namespace reels {

constexpr int ReelCount = 5;
constexpr int StripCells = 24; // cells 1..24 of each strip
constexpr int StopCount = 22;  // stop k shows cells k, k + 1, k + 2

using S = Symbol;

// The five strips, cell 1 first. Each holds one substitute and one shuttle.
constexpr std::array<std::array<Symbol, StripCells>, ReelCount> Strips{{
    {S::scatter, S::jack, S::king, S::ten, S::rocket, S::jack, S::dish, S::ten, S::queen, S::rocket, S::ten, S::rocket,
     S::jack, S::king, S::queen, S::rocket, S::dish, S::planet, S::king, S::rocket, S::substitute, S::shuttle, S::scatter,
     S::jack},
    {S::ten, S::substitute, S::king, S::queen, S::ten, S::jack, S::queen, S::jack, S::scatter, S::dish, S::planet,
     S::queen, S::jack, S::queen, S::king, S::ten, S::rocket, S::king, S::queen, S::jack, S::shuttle, S::king, S::ten,
     S::dish},
    {S::scatter, S::ten, S::queen, S::rocket, S::planet, S::jack, S::dish, S::ten, S::rocket, S::planet, S::substitute,
     S::ten, S::rocket, S::jack, S::queen, S::dish, S::shuttle, S::rocket, S::ten, S::dish, S::jack, S::king, S::planet,
     S::ten},
    {S::dish, S::planet, S::queen, S::king, S::ten, S::king, S::scatter, S::dish, S::planet, S::queen, S::substitute,
     S::jack, S::ten, S::king, S::rocket, S::ten, S::jack, S::shuttle, S::rocket, S::ten, S::dish, S::queen, S::rocket,
     S::planet},
    {S::ten, S::rocket, S::king, S::queen, S::planet, S::dish, S::jack, S::substitute, S::scatter, S::dish, S::jack,
     S::rocket, S::queen, S::planet, S::jack, S::rocket, S::dish, S::king, S::shuttle, S::dish, S::king, S::jack, S::ten,
     S::rocket},
}};

// The symbol in cell 1..24 of reel 1..5.
constexpr Symbol stripCell(int reel, int cell) { return Strips[reel - 1][cell - 1]; }

// The strip pictures hold 27 cells: cells 1..24 are the strip above; cell 0 above it
// and cells 25 and 26 below it show only before the first game and while the reels
// scroll past the strip's ends.
constexpr int PictureCells = 27;
constexpr std::array<std::array<Symbol, 3>, ReelCount> PictureOnlyCells{{
    {S::ten, S::dish, S::scatter},
    {S::king, S::substitute, S::king},
    {S::rocket, S::dish, S::queen},
    {S::queen, S::substitute, S::king},
    {S::king, S::queen, S::shuttle},
}};

// The symbol in picture cell 0..26 of reel 1..5's strip picture.
constexpr Symbol pictureCell(int reel, int cell)
{
    if (cell == 0)
        return PictureOnlyCells[reel - 1][0];
    if (cell > StripCells)
        return PictureOnlyCells[reel - 1][cell - StripCells];
    return stripCell(reel, cell);
}

} // namespace reels
