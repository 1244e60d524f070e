/*
 * Zeroes every payline's code sums and substitute mark; per-reel cells stay.
 */
#include "reels/line_tables.h"

namespace reels {

void LineTables::clearLines()
{
    for (Symbol s : LineSymbols)
        table(s).fill(0);
    subsline.fill(0);
}

} // namespace reels
