#pragma once

#include "machine/working_values.h"

#include <cstdint>
#include <string>

// The texts of the options window's statistics labels and of the current player's line.
namespace windows {

// The six statistics labels, in the order they are written.
enum class Statistic { Games, Wager, TotalWon, WinLose, Returned, Invested };
constexpr int StatisticCount = 6;

// Where a text without figures is written: the two places differ in their trailing blanks.
enum class StatisticsPlace { Activation, SlotSwitch };

// The label's text followed by its figure. Raises Overflow when bank - totalinvested
// does not fit 32 bits, and the runtime's error for a return over no wager.
std::string statisticWithFigure(Statistic statistic, const ::machine::WorkingValues& values);
std::string statisticWithoutFigure(Statistic statistic, StatisticsPlace place);

// Total won over total wagered, in per cent, cut down to the next lower whole number.
std::string returnedPercent(std::int32_t totalwon, std::int32_t totalwagered);

// A name as the options window shows it: in capitals (the stored name stays as typed).
std::string capitals(const std::string& name);

} // namespace windows
