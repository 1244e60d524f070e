#pragma once

#include "reels/line_tables.h"
#include "reels/paylines.h"

namespace reels {

// Scores reel 1..5 stopped at stop 1..22 into the tables: for each payline, the
// symbol the reel shows on it, or the substitute for all eight line symbols, adds the
// reel's code; a substitute also sets the payline's mark to the reel's code; a scatter
// gives the payline nothing. The reel's scatter and substitute cells are noted, and a
// scatter counts.
void scoreReel(LineTables& tables, int reel, int stop);

// The symbol that reel 1..5 stopped at `stop` shows in a row.
constexpr Symbol shownSymbol(int reel, int stop, Row row) { return stripCell(reel, stop + static_cast<int>(row)); }

} // namespace reels
