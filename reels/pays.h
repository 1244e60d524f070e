#pragma once

#include "reels/line_tables.h"

namespace reels {

// What one payline pays: every symbol whose code sum names a paying run is paid
// `betperline` x its multiplier, twice when the substitute lies anywhere on the
// payline; `run` is the run of the last symbol paid (0 when nothing paid).
struct LinePay {
    std::int32_t credits = 0;
    std::int16_t run = 0;
};

LinePay payLine(const LineTables& tables, int line, std::int16_t betperline);

// The scatter pay of a game on its whole stake.
std::int32_t scatterPay(const LineTables& tables, std::int32_t stake);

} // namespace reels
