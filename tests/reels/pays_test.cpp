/*
 * Checks the pay functions on hand-built LineTables. runOf turns a payline's sum of reel codes
 * into the length of its run from reel 1. payLine pays a symbol's run at a bet, and scatterPay
 * pays the scatter count on the whole stake. winTune picks the sound, interval and tune length for
 * a win's size.
 */
#include "reels/pay_table.h"
#include "reels/pays.h"

#include <gtest/gtest.h>

namespace {

using namespace reels;

TEST(RunOf, EachPayingSumNamesItsRunFromReelOne)
{
    // Reel codes 8, 7, 6, 10, 20: reels 1 and 2 alone, or with any of 4 and 5 beyond a
    // gap at reel 3, are a run of 2; and so on.
    const std::pair<int, int> sums[] = {{15, 2}, {25, 2}, {35, 2}, {45, 2}, {21, 3}, {41, 3}, {31, 4},
                                        {51, 5}, {8, 0},  {14, 0}, {28, 0}, {43, 0}, {0, 0},  {36, 0}};
    // With codes 8, 7, 6, 10 and 20: 41 is 8 + 7 + 6 + 20, a run of 3 with reel 5 beyond the gap.
    // 43 is 7 + 6 + 10 + 20, which has no reel 1, so it is no run.
    for (const auto& [sum, run] : sums)
        EXPECT_EQ(runOf(sum), run) << sum;
}

struct LineCase {
    const char* what;
    Symbol symbol;
    std::int16_t sum;
    std::int16_t subsline;
    std::int16_t bet;
    std::int32_t credits;
    std::int16_t run;
};

class PayLine : public testing::TestWithParam<LineCase> {};

TEST_P(PayLine, PaysTheRunOnceOrTwiceWithTheSubstitute)
{
    LineTables tables;
    tables.table(GetParam().symbol)[5] = GetParam().sum;
    tables.subsline[5] = GetParam().subsline;
    const LinePay pay = payLine(tables, 5, GetParam().bet);
    EXPECT_EQ(pay.credits, GetParam().credits);
    EXPECT_EQ(pay.run, GetParam().run);
}

// A non-zero subsline doubles the pay in each case shown: five shuttles pay 40000 at 20 without it
// and 80000 with it. Dish, dish pays 5 at bet 1, and 20 at bet 2 with the substitute on reel 5,
// beyond the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, PayLine,
    testing::Values(LineCase{"dish on reels 1, 2 and 4", Symbol::dish, 25, 0, 1, 5, 2},
                    LineCase{"ten on reels 1 and 2 pays nothing", Symbol::ten, 15, 0, 3, 0, 0},
                    LineCase{"dish, dish, and the substitute beyond the run", Symbol::dish, 35, 20, 2, 20, 2},
                    LineCase{"five shuttles at 20", Symbol::shuttle, 51, 0, 20, 40000, 5},
                    LineCase{"five shuttles, one the substitute", Symbol::shuttle, 51, 6, 20, 80000, 5},
                    LineCase{"four kings", Symbol::king, 31, 0, 5, 100, 4},
                    LineCase{"three rockets, the third the substitute", Symbol::rocket, 21, 6, 10, 400, 3},
                    LineCase{"five jacks", Symbol::jack, 51, 0, 1, 100, 5}),
    [](const testing::TestParamInfo<LineCase>& c) { return std::to_string(c.index); });

TEST(ScatterPay, PaysOnTheWholeStake)
{
    LineTables tables;
    // At a stake of 20, two scatters pay 1 stake, three pay 5, four pay 10 and five pay 50; fewer
    // than two pay nothing.
    const std::pair<int, std::int32_t> byCount[] = {{0, 0}, {1, 0}, {2, 20}, {3, 100}, {4, 200}, {5, 1000}};
    for (const auto& [count, pay] : byCount) {
        tables.scattercount = static_cast<std::int16_t>(count);
        EXPECT_EQ(scatterPay(tables, 20), pay) << count;
    }
}

TEST(WinTune, EachRowOfTheLadderStartsAndEndsWhereItShould)
{
    struct Row {
        std::int32_t from, to;
        WinTune tune;
    };
    const Row ladder[] = {{1, 5, {109, 1, 1}},       {6, 10, {106, 1, 1}},    {11, 15, {103, 1, 2}},
                          {16, 20, {104, 1, 2}},     {21, 30, {111, 1, 1}},   {31, 40, {106, 1, 1}},
                          {41, 50, {103, 1, 2}},     {51, 120, {110, 1, 1}},  {121, 150, {111, 1, 1}},
                          {151, 300, {101, 20, 5}},  {301, 600, {112, 40, 13}}, {601, 750, {105, 50, 23}},
                          {751, 1000, {105, 43, 23}}, {1001, 160000, {105, 30, 23}}};
    // Both ends of every row are checked, so a boundary off by one shows. The three top rows share
    // sound 105 and 23 tune seconds and differ only in interval.
    for (const Row& row : ladder)
        for (std::int32_t win : {row.from, row.to}) {
            const WinTune tune = winTune(win);
            EXPECT_EQ(tune.sound, row.tune.sound) << win;
            EXPECT_EQ(tune.interval, row.tune.interval) << win;
            EXPECT_EQ(tune.tunesecs, row.tune.tunesecs) << win;
        }
}

} // namespace
