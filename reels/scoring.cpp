#include "reels/scoring.h"

#include "reels/paylines.h"

namespace reels {

namespace {

// For each row of each reel, the reel's code on the paylines through that row and 0
// on the others (index 0 unused), worked out once from the payline table. Every
// payline crosses a reel in one row, so adding the row codes of the row that shows a
// symbol scores each payline once.
constexpr std::array<std::array<PaylineTable, 3>, ReelCount> makeRowCodes()
{
    std::array<std::array<PaylineTable, 3>, ReelCount> codes{};
    for (int line = 1; line <= PaylineCount; ++line)
        for (std::size_t reel = 0; reel < ReelCount; ++reel)
            codes[reel][static_cast<std::size_t>(payline(line).rows[reel])][static_cast<std::size_t>(line)] =
                reelcode[reel];
    return codes;
}

constexpr auto RowCodes = makeRowCodes();

// The symbols that each reel at each stop shows in its three rows (stop 0 unused),
// looked up rather than read from the strips at every game.
constexpr std::array<std::array<std::array<Symbol, 3>, StopCount + 1>, ReelCount> makeRowSymbols()
{
    std::array<std::array<std::array<Symbol, 3>, StopCount + 1>, ReelCount> symbols{};
    for (int reel = 1; reel <= ReelCount; ++reel)
        for (int stop = 1; stop <= StopCount; ++stop)
            for (int row = 0; row < 3; ++row)
                symbols[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop)]
                       [static_cast<std::size_t>(row)] = shownSymbol(reel, stop, row);
    return symbols;
}

constexpr auto RowSymbols = makeRowSymbols();

// Whole tables at a time, which the compiler turns into a few vector additions.
void addRowCodes(PaylineTable& table, const PaylineTable& codes)
{
    for (std::size_t line = 0; line < table.size(); ++line)
        table[line] = static_cast<std::int16_t>(table[line] + codes[line]);
}

std::int16_t cellOf(int reel, int row)
{
    return static_cast<std::int16_t>(cellNumber(reel, static_cast<Row>(row)));
}

} // namespace

// The tables start the game at 0, so reel 1's setting is an addition too.
void scoreReel(LineTables& tables, int reel, int stop)
{
    const auto r = static_cast<std::size_t>(reel - 1);
    for (int row = 0; row < 3; ++row) {
        const Symbol symbol = RowSymbols[r][static_cast<std::size_t>(stop)][static_cast<std::size_t>(row)];
        const PaylineTable& codes = RowCodes[r][static_cast<std::size_t>(row)];
        if (isLineSymbol(symbol)) {
            addRowCodes(tables.*SymbolTables[static_cast<std::size_t>(symbol)], codes);
        } else if (symbol == Symbol::substitute) {
            for (const auto table : SymbolTables)
                addRowCodes(tables.*table, codes);
            for (std::size_t line = 0; line < codes.size(); ++line)
                if (codes[line] != 0)
                    tables.subsline[line] = codes[line];
            tables.subspos[static_cast<std::size_t>(reel)] = cellOf(reel, row);
        } else {
            // A scatter gives its paylines nothing.
            ++tables.scattercount;
            tables.scatterpos[static_cast<std::size_t>(reel)] = cellOf(reel, row);
        }
    }
}

} // namespace reels
