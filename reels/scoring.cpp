#include "reels/scoring.h"

namespace reels {

namespace {

// Code sums stay within 0..51: no overflow to test.
void addCode(std::int16_t& sum, std::int16_t code) { sum = static_cast<std::int16_t>(sum + code); }

} // namespace

// The tables start the game at 0, so reel 1's setting is an addition too.
void scoreReel(LineTables& tables, int reel, int stop)
{
    const std::int16_t code = reelcode[static_cast<std::size_t>(reel - 1)];

    // Each payline crosses the reel in one row, so each gets the code at most once.
    for (int line = 1; line <= PaylineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        const Symbol shown = shownSymbol(reel, stop, payline(line).rows[static_cast<std::size_t>(reel - 1)]);
        if (shown == Symbol::substitute) {
            for (Symbol s : LineSymbols)
                addCode(tables.table(s)[i], code);
            tables.subsline[i] = code;
        } else if (shown != Symbol::scatter) {
            addCode(tables.table(shown)[i], code);
        }
        // A scatter gives the payline nothing.
    }

    for (Row row : {Row::top, Row::middle, Row::bottom}) {
        const auto cell = static_cast<std::int16_t>(cellNumber(reel, row));
        const Symbol shown = shownSymbol(reel, stop, row);
        if (shown == Symbol::scatter) {
            ++tables.scattercount;
            tables.scatterpos[static_cast<std::size_t>(reel)] = cell;
        } else if (shown == Symbol::substitute) {
            tables.subspos[static_cast<std::size_t>(reel)] = cell;
        }
    }
}

} // namespace reels
