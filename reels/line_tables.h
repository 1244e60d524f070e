#pragma once

#include "reels/reel_strips.h"

#include <array>
#include <cstdint>

namespace reels {

// Reel codes: each subset of the five codes has a sum of its own (0..51), so a code
// sum names exactly which reels show a symbol on a payline.
constexpr std::array<std::int16_t, ReelCount> reelcode{8, 7, 6, 10, 20};

// A table by payline 1..20 (index 0 unused).
using PaylineTable = std::array<std::int16_t, 21>;
// A table by reel 1..5 (index 0 unused).
using ReelTable = std::array<std::int16_t, ReelCount + 1>;

// What the scoring of one game leaves: per payline, the code sum of each line symbol
// and the substitute mark; the scatter count; per reel, the cells of scatter and
// substitute (1..15, 0 for none).
struct LineTables {
    PaylineTable tenline{};
    PaylineTable jackline{};
    PaylineTable queenline{};
    PaylineTable kingline{};
    PaylineTable rocketline{};
    PaylineTable dishline{};
    PaylineTable planetline{};
    PaylineTable shuttleline{};
    PaylineTable subsline{};
    std::int16_t scattercount = 0;
    ReelTable scatterpos{};
    ReelTable subspos{};

    // The symbol table of a line symbol.
    PaylineTable& table(Symbol lineSymbol);
    const PaylineTable& table(Symbol lineSymbol) const;
    // Clears the eight symbol tables and the substitute mark for every payline.
    void clearLines();
};

inline const PaylineTable& LineTables::table(Symbol lineSymbol) const
{
    switch (lineSymbol) {
    case Symbol::ten: return tenline;
    case Symbol::jack: return jackline;
    case Symbol::queen: return queenline;
    case Symbol::king: return kingline;
    case Symbol::rocket: return rocketline;
    case Symbol::dish: return dishline;
    case Symbol::planet: return planetline;
    case Symbol::shuttle: return shuttleline;
    default: return subsline;
    }
}

inline PaylineTable& LineTables::table(Symbol lineSymbol)
{
    return const_cast<PaylineTable&>(static_cast<const LineTables&>(*this).table(lineSymbol));
}

} // namespace reels
