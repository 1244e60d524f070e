#pragma once

#include "platform/controls/control.h"

#include <array>

namespace reels {

enum class Row : std::uint8_t { top = 0, middle = 1, bottom = 2 };

constexpr int PaylineCount = 20;

// Cell numbers 1..15 of the reel window: down reels 1, 3 and 5, up reels 2 and 4, the
// numbering of the highlight cells over the symbols.
constexpr int cellNumber(int reel, Row row)
{
    constexpr int cells[5][3] = {{1, 2, 3}, {6, 5, 4}, {7, 8, 9}, {12, 11, 10}, {13, 14, 15}};
    return cells[reel - 1][static_cast<int>(row)];
}

// Whether a cell number is one of a reel's three cells.
constexpr bool isCellOfReel(int cell, int reel)
{
    for (Row row : {Row::top, Row::middle, Row::bottom})
        if (cellNumber(reel, row) == cell)
            return true;
    return false;
}

struct Payline {
    std::array<Row, 5> rows;          // the row it passes through on reels 1..5
    platform::Colour paylinecolour;   // its number panel's colour, and the colour it is drawn in
};

constexpr Row T = Row::top;
constexpr Row M = Row::middle;
constexpr Row B = Row::bottom;

// The twenty paylines, payline 1 first.
constexpr std::array<Payline, PaylineCount> Paylines{{
    {{M, M, M, M, M}, 0xFFFF00},
    {{T, T, T, T, T}, 0x00FF00},
    {{B, B, B, B, B}, 0xC0C0FF},
    {{T, M, B, M, T}, 0xC000C0},
    {{B, M, T, M, B}, 0xFF0000},
    {{T, T, M, T, T}, 0x0040C0},
    {{B, B, M, B, B}, 0x0000FF},
    {{M, T, T, T, M}, 0xFFC0C0},
    {{M, B, B, B, M}, 0xC00000},
    {{M, M, T, M, M}, 0xC0E0FF},
    {{M, M, B, M, M}, 0xFF00FF},
    {{T, M, M, M, T}, 0x808000},
    {{B, M, M, M, B}, 0x00C0C0},
    {{T, M, T, M, T}, 0xFFC0FF},
    {{M, T, M, T, M}, 0x404080},
    {{B, M, B, M, B}, 0x000080},
    {{M, B, M, B, M}, 0xC0C000},
    {{T, B, T, B, T}, 0x0080FF},
    {{B, T, B, T, B}, 0x00FFFF},
    {{M, T, B, T, M}, 0xC000C0},
}};

constexpr const Payline& payline(int n) { return Paylines[static_cast<std::size_t>(n - 1)]; }
constexpr platform::Colour paylinecolour(int n) { return payline(n).paylinecolour; }

} // namespace reels
