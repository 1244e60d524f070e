#pragma once

#include "reels/symbols.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace art {

constexpr int PayScheduleWidth = 640;
constexpr int PayScheduleHeight = 462;

// One row of the pay schedule: the symbol shown `count` times, then its text.
struct ScheduleRow {
    reels::Symbol symbol;
    int count;
    QString text;
    bool operator==(const ScheduleRow&) const = default;
};

// Everything the pay schedule states, built from the pay table the game pays with, so
// that the picture cannot say other than the game does.
struct PaySchedule {
    std::vector<ScheduleRow> scatterRows; // "50 X COINS" down to "1 X COINS"
    // Per column, its symbols' rows from the top: each symbol's runs from the longest
    // down to the shortest that pays, with the pay per credit bet per line.
    std::array<std::vector<std::vector<ScheduleRow>>, 3> columns;
};

PaySchedule paySchedule();

// The picture of the pay-table window: the schedule in yellow lettering on a starry sky.
QImage paySchedulePicture();

} // namespace art
