/*
 * Checks the statistics label texts: each statistic has a text with its figure appended and two
 * bare texts, one per StatisticsPlace, each with its own count of trailing blanks. It also checks
 * that the return percentage is floored, that overflow and a zero wager raise run-time errors, and
 * that player names are put in capitals.
 */
#include "windows/statistics_texts.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using windows::Statistic;
using windows::StatisticsPlace;

std::string blanks(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

// One row per statistic: the text placed before the figure, then the bare texts for Activation and
// for SlotSwitch.
struct Texts {
    Statistic statistic;
    std::string withFigure, activation, slotSwitch;
};

// Each text with its own count of trailing blanks.
const Texts AllTexts[] = {
    {Statistic::Games, "Games Played" + blanks(12), "Games Played" + blanks(6), "Games Played" + blanks(10)},
    {Statistic::Wager, "Total Wagered" + blanks(11), "Total Wagered" + blanks(5), "Total Wagered" + blanks(9)},
    {Statistic::TotalWon, "Total Won" + blanks(19), "Total Won" + blanks(6), "Total Won" + blanks(10)},
    {Statistic::WinLose, "Winning/Losing" + blanks(11), "Winning/Losing" + blanks(5), "Winning/Losing" + blanks(6)},
    {Statistic::Returned, "Returned To Player" + blanks(5) + "% ", "Returned To Player" + blanks(5),
     "Returned To Player" + blanks(1)},
    {Statistic::Invested, "Total Invested" + blanks(13), "Total Invested" + blanks(6), "Total Invested" + blanks(5)},
};

TEST(StatisticsTexts, EachLabelHasItsThreeTexts)
{
    machine::WorkingValues v;
    v.gamesplayed = 12;
    v.totalwagered = 1000;
    v.totalwon = 875;
    v.bank = 100;
    v.totalinvested = 500;
    // Figures follow from v: Winning/Losing is bank minus invested, 100 - 500 = -400, and Returned
    // is won times 100 over wagered, 875 * 100 / 1000 = 87; the array is indexed by the
    // statistic's enum value.
    const std::string figures[] = {"12", "1000", "875", "-400", "87", "500"};
    for (const Texts& t : AllTexts) {
        const auto i = static_cast<std::size_t>(t.statistic);
        EXPECT_EQ(windows::statisticWithFigure(t.statistic, v), t.withFigure + figures[i]) << i;
        EXPECT_EQ(windows::statisticWithoutFigure(t.statistic, StatisticsPlace::Activation), t.activation) << i;
        EXPECT_EQ(windows::statisticWithoutFigure(t.statistic, StatisticsPlace::SlotSwitch), t.slotSwitch) << i;
    }
}

TEST(StatisticsTexts, TheReturnIsCutDownTowardMinusInfinity)
{
    const struct {
        std::int32_t won, wagered;
        const char* percent;
    } cases[] = {
        {875, 1000, "87"},    {1999, 1000, "199"}, {0, 5, "0"},        {1, 3, "33"},
        {-1, 1000, "-1"},     {-875, 1000, "-88"}, {1000, 1000, "100"}, {INT32_MAX, 1, "214748364700"},
    };
    // Results are floored: -875 * 100 / 1000 = -87.5 gives -88, and INT32_MAX * 100 shows the
    // product is not held to 32 bits.
    for (const auto& c : cases)
        EXPECT_EQ(windows::returnedPercent(c.won, c.wagered), c.percent) << c.won << " of " << c.wagered;
}

TEST(StatisticsTexts, AReturnOverNoWagerAndALossBeyond32BitsAreRunTimeErrors)
{
    const auto errorOf = [](auto action) {
        try {
            action();
        } catch (const platform::RuntimeError& e) {
            return static_cast<int>(e.number());
        }
        return 0;
    };
    EXPECT_EQ(errorOf([] { windows::returnedPercent(0, 0); }), 6) << "0 / 0 overflows";
    EXPECT_EQ(errorOf([] { windows::returnedPercent(5, 0); }), 11) << "division by zero";
    machine::WorkingValues v;
    v.bank = INT32_MIN;
    v.totalinvested = 1;
    // Bank minus invested, INT32_MIN - 1, goes below 32 bits and raises error 6, while INT32_MIN +
    // 1 - 1 just fits and prints as -2147483648.
    EXPECT_EQ(errorOf([&] { windows::statisticWithFigure(Statistic::WinLose, v); }), 6);
    v.bank = INT32_MIN + 1;
    EXPECT_EQ(windows::statisticWithFigure(Statistic::WinLose, v), "Winning/Losing" + blanks(11) + "-2147483648");
}

TEST(StatisticsTexts, NamesShowInCapitals)
{
    EXPECT_EQ(windows::capitals("Ann"), "ANN");
    EXPECT_EQ(windows::capitals("mary-jo 2"), "MARY-JO 2");
    EXPECT_EQ(windows::capitals("\xC3\xA8ve \xC3\xB7"), "\xC3\x88VE \xC3\xB7") << "è to È; the division sign stays";
    EXPECT_EQ(windows::capitals(""), "");
}

} // namespace
