#pragma once

#include "reels/reel_strips.h"

#include <array>
#include <cstddef>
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
    // The payline tables start on 16-byte boundaries, TableStride bytes apart, so that
    // scoring and clearing treat a symbol table as TableLanes lanes (its 21 entries and
    // the padding behind them) in whole 16-byte steps.
    static constexpr std::size_t TableAlign = 16;
    static constexpr std::size_t TableLanes = 24;
    static constexpr std::size_t TableStride = TableLanes * sizeof(std::int16_t);

    alignas(TableAlign) PaylineTable tenline{};
    alignas(TableAlign) PaylineTable jackline{};
    alignas(TableAlign) PaylineTable queenline{};
    alignas(TableAlign) PaylineTable kingline{};
    alignas(TableAlign) PaylineTable rocketline{};
    alignas(TableAlign) PaylineTable dishline{};
    alignas(TableAlign) PaylineTable planetline{};
    alignas(TableAlign) PaylineTable shuttleline{};
    alignas(TableAlign) PaylineTable subsline{};
    std::int16_t scattercount = 0;
    ReelTable scatterpos{};
    ReelTable subspos{};

    PaylineTable& table(Symbol lineSymbol);
    const PaylineTable& table(Symbol lineSymbol) const;
    // Clears the eight symbol tables and the substitute mark for every payline.
    void clearLines();
};

// The eight symbol tables in the order of the line symbols, for loops over symbols
// that should not call table() for each.
inline constexpr std::array<PaylineTable LineTables::*, 8> SymbolTables{
    &LineTables::tenline,    &LineTables::jackline, &LineTables::queenline,  &LineTables::kingline,
    &LineTables::rocketline, &LineTables::dishline, &LineTables::planetline, &LineTables::shuttleline};

// The symbol tables as lanes: symbol table s (in the order above) is the TableLanes
// lanes at byte SymbolTablesOffset + s x TableStride of the tables' bytes. The
// substitute mark follows them at the same spacing but is followed at once by the
// scatter count: it holds 21 entries only.
inline constexpr std::size_t SymbolTablesOffset = offsetof(LineTables, tenline);

constexpr bool symbolTablesEvenlySpaced()
{
    return offsetof(LineTables, jackline) == SymbolTablesOffset + 1 * LineTables::TableStride &&
           offsetof(LineTables, queenline) == SymbolTablesOffset + 2 * LineTables::TableStride &&
           offsetof(LineTables, kingline) == SymbolTablesOffset + 3 * LineTables::TableStride &&
           offsetof(LineTables, rocketline) == SymbolTablesOffset + 4 * LineTables::TableStride &&
           offsetof(LineTables, dishline) == SymbolTablesOffset + 5 * LineTables::TableStride &&
           offsetof(LineTables, planetline) == SymbolTablesOffset + 6 * LineTables::TableStride &&
           offsetof(LineTables, shuttleline) == SymbolTablesOffset + 7 * LineTables::TableStride &&
           offsetof(LineTables, subsline) == SymbolTablesOffset + 8 * LineTables::TableStride;
}
static_assert(sizeof(PaylineTable) <= LineTables::TableStride && symbolTablesEvenlySpaced());

// Eight lanes of a table, the 16-byte step in which clearing and scoring work on the
// symbol tables (a GNU vector type, which g++ and clang keep in a register where a
// local array would be stored and read back).
using TableVector = std::int16_t __attribute__((vector_size(LineTables::TableAlign)));
inline constexpr std::size_t TableVectorLanes = sizeof(TableVector) / sizeof(std::int16_t);
static_assert(LineTables::TableLanes % TableVectorLanes == 0);

} // namespace reels
