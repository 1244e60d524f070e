#pragma once

#include "reels/symbols.h"

#include <array>
#include <cstdint>

namespace reels {

// The run that a code sum names: reels 1..n show the symbol or the substitute on the
// payline and reel n + 1 does not, whatever lies beyond. 0 for no run of two or more.
constexpr int runOf(int codeSum)
{
    switch (codeSum) {
    case 15: case 25: case 35: case 45: return 2;
    case 21: case 41: return 3;
    case 31: return 4;
    case 51: return 5;
    default: return 0;
    }
}

// Credits paid per credit bet per line for a run of 2, 3, 4 and 5.
constexpr std::int32_t multiplier(Symbol s, int run)
{
    if (run < 2 || run > 5)
        return 0;
    constexpr std::int32_t pays[8][4] = {
        {0, 5, 20, 100},     // ten
        {0, 5, 20, 100},     // jack
        {0, 10, 20, 100},    // queen
        {0, 10, 20, 150},    // king
        {0, 20, 50, 200},    // rocket
        {5, 20, 100, 1000},  // dish
        {5, 20, 100, 1000},  // planet
        {5, 100, 1000, 2000} // shuttle
    };
    return pays[static_cast<int>(s)][run - 2];
}

// The order in which a payline's symbols are paid.
constexpr std::array<Symbol, 8> PayOrder{Symbol::dish,  Symbol::shuttle, Symbol::planet, Symbol::ten,
                                         Symbol::king,  Symbol::queen,   Symbol::rocket, Symbol::jack};

// Scatters pay on the whole stake: 2, 3, 4 and 5 scatters pay 1, 5, 10 and 50 times it.
constexpr std::int32_t scatterMultiplier(int scatters)
{
    switch (scatters) {
    case 2: return 1;
    case 3: return 5;
    case 4: return 10;
    case 5: return 50;
    default: return 0;
    }
}

// The win tune of a game by its win: the sound, the count-up's tick interval and the
// tune's length in whole seconds.
struct WinTune {
    int sound;
    std::int32_t interval; // ms
    std::int32_t tunesecs;
};

constexpr WinTune winTune(std::int32_t spinwin)
{
    if (spinwin <= 5) return {109, 1, 1};
    if (spinwin <= 10) return {106, 1, 1};
    if (spinwin <= 15) return {103, 1, 2};
    if (spinwin <= 20) return {104, 1, 2};
    if (spinwin <= 30) return {111, 1, 1};
    if (spinwin <= 40) return {106, 1, 1};
    if (spinwin <= 50) return {103, 1, 2};
    if (spinwin <= 120) return {110, 1, 1};
    if (spinwin <= 150) return {111, 1, 1};
    if (spinwin <= 300) return {101, 20, 5};
    if (spinwin <= 600) return {112, 40, 13};
    if (spinwin <= 750) return {105, 50, 23};
    if (spinwin <= 1000) return {105, 43, 23};
    return {105, 30, 23};
}

} // namespace reels
