/*
 * Scores chosen reel stops into LineTables with scoreReel and checks the result. It checks the
 * per-symbol payline tables of summed reel codes, the substitute's table and cells, and the
 * scatter count and cells. scoreStops scores all five reels into one table set, and scoreOneReel
 * scores a single reel. linesHolding lists the paylines 1 to 20 whose entry is not 0.
 */
#include "reels/pay_table.h"
#include "reels/scoring.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace reels;

LineTables scoreStops(const std::array<int, 5>& stops)
{
    LineTables tables;
    // All reels are scored into the same tables, so each reel's code adds to the sums left by the
    // reels before it.
    for (int reel = 1; reel <= 5; ++reel)
        scoreReel(tables, reel, stops[static_cast<std::size_t>(reel - 1)]);
    return tables;
}

LineTables scoreOneReel(int reel, int stop)
{
    LineTables tables;
    scoreReel(tables, reel, stop);
    return tables;
}

// The paylines whose entry in a table is not 0.
std::set<int> linesHolding(const PaylineTable& table)
{
    std::set<int> lines;
    // Index 0 is skipped, since paylines are numbered 1 to 20.
    for (int i = 1; i <= 20; ++i)
        if (table[static_cast<std::size_t>(i)] != 0)
            lines.insert(i);
    return lines;
}

TEST(Scoring, ReelOneAtStopOneShowsScatterJackKing)
{
    const LineTables t = scoreOneReel(1, 1);
    EXPECT_EQ(t.scattercount, 1);
    EXPECT_EQ(t.scatterpos[1], 1);
    EXPECT_EQ(linesHolding(t.jackline), (std::set<int>{1, 8, 9, 10, 11, 15, 17, 20}));
    // The entry is reel 1's code, 8. King's paylines hold it too, while the top row's paylines get
    // nothing from the scatter.
    EXPECT_EQ(t.jackline[1], 8);
    EXPECT_EQ(linesHolding(t.kingline), (std::set<int>{3, 5, 7, 13, 16, 19}));
    EXPECT_EQ(t.kingline[3], 8);
    EXPECT_TRUE(linesHolding(t.tenline).empty()) << "the top row's scatter gives its paylines nothing";
}

TEST(Scoring, ReelOneAtStopTwentyOneShowsSubstituteShuttleScatter)
{
    const LineTables t = scoreOneReel(1, 21);
    const std::set<int> topRow{2, 4, 6, 12, 14, 18};
    for (Symbol s : {Symbol::ten, Symbol::jack, Symbol::queen, Symbol::king, Symbol::rocket, Symbol::dish,
                     Symbol::planet}) {
        // The substitute stands in for every symbol, so each symbol's table holds the top-row
        // paylines; shuttle's holds more because reel 1 also shows a shuttle.
        EXPECT_EQ(linesHolding(t.table(s)), topRow);
    }
    EXPECT_EQ(linesHolding(t.shuttleline), (std::set<int>{1, 2, 4, 6, 8, 9, 10, 11, 12, 14, 15, 17, 18, 20}));
    EXPECT_EQ(linesHolding(t.subsline), topRow);
    EXPECT_EQ(t.subsline[2], 8);
    EXPECT_EQ(t.subspos[1], 1);
    EXPECT_EQ(t.scatterpos[1], 3);
    EXPECT_EQ(t.scattercount, 1);
}

TEST(Scoring, CellsOfScatterAndSubstituteFollowTheCellNumbering)
{
    EXPECT_EQ(scoreOneReel(1, 22).scatterpos[1], 2);
    const LineTables reel5 = scoreOneReel(5, 7); // jack, substitute, scatter
    // Cells are numbered across the reels: reel 5 at stop 7 puts its substitute in cell 14 and its
    // scatter in cell 15, while reel 2's bottom row is cell 4.
    EXPECT_EQ(reel5.subspos[5], 14);
    EXPECT_EQ(reel5.scatterpos[5], 15);
    EXPECT_EQ(linesHolding(reel5.subsline), (std::set<int>{1, 8, 9, 10, 11, 15, 17, 20}));
    EXPECT_EQ(reel5.dishline[1], 20);
    EXPECT_EQ(scoreOneReel(2, 7).scatterpos[2], 4) << "reel 2's bottom row is cell 4";
}

TEST(Scoring, AGameOfFiveReelsSumsTheCodesOfTheReelsShowingASymbol)
{
    // Payline 1 shows jack, jack, substitute, scatter, jack.
    const LineTables t = scoreStops({1, 5, 10, 6, 6});
    // Payline 1 adds reel 1's 8, reel 2's 7, the substitute's 6 on reel 3 and reel 5's 20; reel
    // 4's scatter adds nothing. Every other symbol gets only the substitute's 6.
    EXPECT_EQ(t.jackline[1], 8 + 7 + 6 + 20);
    for (Symbol s : {Symbol::ten, Symbol::queen, Symbol::king, Symbol::rocket, Symbol::dish, Symbol::planet,
                     Symbol::shuttle})
        EXPECT_EQ(t.table(s)[1], 6);
    EXPECT_EQ(t.subsline[1], 6);
    EXPECT_EQ(t.scattercount, 2);
    EXPECT_EQ(t.scatterpos[1], 1);
    EXPECT_EQ(t.scatterpos[4], 11);
    EXPECT_EQ(t.subspos[3], 8);
    EXPECT_EQ(t.subspos[5], 15);
    for (int line : {3, 5, 7, 13, 16, 19})
        EXPECT_EQ(t.subsline[static_cast<std::size_t>(line)], 20) << line;
}

TEST(Scoring, FiveScattersCountFive)
{
    const LineTables t = scoreStops({22, 8, 1, 6, 8});
    EXPECT_EQ(t.scattercount, 5);
    for (int reel = 1; reel <= 5; ++reel)
        EXPECT_NE(t.scatterpos[static_cast<std::size_t>(reel)], 0) << reel;
}

TEST(Scoring, APaylineWhoseFirstCellIsAScatterHoldsNoRun)
{
    // Reel 1 stop 1: the scatter in the top row; every reel after shows jack on top.
    const LineTables t = scoreStops({1, 6, 14, 12, 11});
    for (int line : {2, 4, 6, 12, 14, 18})
        for (Symbol s : {Symbol::ten, Symbol::jack, Symbol::queen, Symbol::king, Symbol::rocket, Symbol::dish,
                         Symbol::planet, Symbol::shuttle})
            EXPECT_EQ(runOf(t.table(s)[static_cast<std::size_t>(line)]), 0) << line;
    // Reels 2 to 5 still add 7 + 6 + 10 + 20 = 43 to payline 2, but with no reel 1 code in the
    // sum, runOf finds no run.
    EXPECT_EQ(t.jackline[2], 7 + 6 + 10 + 20);
}

} // namespace
