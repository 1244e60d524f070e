/*
 * Drives the winning-line presentation through Timer1 in virtual time, 150 ms of idle per tick,
 * after marking paylines as a finished game leaves them. WinningLines marks lines and starts the
 * timer with flashphase at 21. The tests then read back which line is on show and which of its
 * segments, number label and reel cells are visible. Together they pin down the nine-tick cycle
 * per line, the alternation of phase 0 and phase 1, the order in which lines take turns, and when
 * a tick stops or pauses.
 */
#include "presentation/payline_drawing.h"
#include "reels/game_fixture.h"
#include "reels/paylines.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAreArray;

// The winning-line presentation driven tick by tick, from marked paylines set up as a
// game would leave them.
class WinningLines : public GameTest {
protected:
    void mark(int line, int run)
    {
        // Marks a line as a game does: winline at the line's index holds the line's own number,
        // and wincount the length of its run from reel 1.
        window->winline[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(line);
        window->wincount[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(run);
    }
    void startShowing(int lines)
    {
        window->linesplayed = static_cast<std::int16_t>(lines);
        window->flashphase = 21; // as the start of a game leaves it
        window->Timer1.setEnabled(true);
    }
    // Idle time for exactly one tick: each tick holds the window for 150 ms.
    void tick() { fake.events.idle(150); }
    // The line on show and whether its segments are up, tick after tick.
    std::vector<std::pair<int, bool>> ticks(int count)
    {
        std::vector<std::pair<int, bool>> shown;
        for (int i = 0; i < count; ++i) {
            tick();
            // Lineflash(1) stands for all the segments: up in phase 1, down in phase 0.
            shown.emplace_back(window->showline, window->Lineflash(1).visible());
        }
        return shown;
    }
    int cellOf(int line, int reel)
    {
        // rows is indexed from 0 while reels are numbered from 1.
        return reels::cellNumber(reel, reels::payline(line).rows[static_cast<std::size_t>(reel - 1)]);
    }
};

TEST_F(WinningLines, OneLineBlinksFourTimesInItsNineTicksAndThenAgain)
{
    mark(5, 3);
    startShowing(20);

    const auto shown = ticks(18);

    // The first tick after a game start is a phase-0 tick; the ninth of a line always is.
    const bool firstNine[9] = {false, true, false, true, false, true, false, true, false};
    // The second nine starts at phase 1 and ends with two phase-0 ticks, so a line's ninth tick is
    // phase 0 whichever phase its first tick took.
    const bool nextNine[9] = {true, false, true, false, true, false, true, false, false};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], std::make_pair(5, firstNine[i])) << "tick " << i + 1;
        EXPECT_EQ(shown[static_cast<std::size_t>(i + 9)], std::make_pair(5, nextNine[i])) << "tick " << i + 10;
    }
}

TEST_F(WinningLines, PanelAndCellsBlinkAgainstTheSegments)
{
    mark(5, 3);
    startShowing(20);
    tick(); // phase 0
    // Phase 0 hides the segments, shows the line's number label l(5) and hides the run's cells;
    // phase 1 inverts all three.
    EXPECT_FALSE(window->Lineflash(6).visible());
    EXPECT_TRUE(window->l(5).visible());
    EXPECT_FALSE(window->flasher(cellOf(5, 1)).visible());
    tick(); // phase 1
    EXPECT_TRUE(window->Lineflash(6).visible());
    EXPECT_FALSE(window->l(5).visible());
    for (int reel = 1; reel <= 3; ++reel)
        EXPECT_TRUE(window->flasher(cellOf(5, reel)).visible()) << reel;
    EXPECT_FALSE(window->flasher(cellOf(5, 4)).visible()) << "beyond the run: untouched";
}

TEST_F(WinningLines, APlayPressMakesTheNextTickAPhaseZeroTick)
{
    mark(5, 3);
    startShowing(20);
    tick(); // phase 0: the next would be phase 1
    ASSERT_FALSE(window->Lineflash(1).visible());
    // Clicking a payline button sets flashphase to 16 without stopping Timer1, which makes the
    // next tick phase 0 instead of the toggle's phase 1.
    fake.click(window->payline(5));
    EXPECT_EQ(window->flashphase, 16);
    tick();
    EXPECT_FALSE(window->Lineflash(1).visible()) << "phase 0 again, not the toggle's 1";
    EXPECT_TRUE(window->Timer1.enabled()) << "the presentation goes on";
}

TEST_F(WinningLines, TheSegmentsTakeTheLinesOwnStrokesAndColour)
{
    mark(20, 2);
    startShowing(20);
    tick();
    for (int n = 1; n <= 6; ++n) {
        // segmentsOf is indexed from 0, Lineflash from 1.
        const presentation::Segment& s = presentation::segmentsOf(20)[static_cast<std::size_t>(n - 1)];
        const platform::Line& segment = window->Lineflash(n);
        EXPECT_EQ(std::vector<int>({segment.x1(), segment.y1(), segment.x2(), segment.y2()}),
                  std::vector<int>({s.x1, s.y1, s.x2, s.y2}));
        EXPECT_EQ(segment.borderColor(), 0xC000C0u);
    }
    // Absolute coordinates for one segment, so a wrong segmentsOf table cannot pass just by
    // matching itself.
    EXPECT_EQ(window->Lineflash(3).x1(), 5550);
    EXPECT_EQ(window->Lineflash(3).y1(), 4040);
}

TEST_F(WinningLines, TwoLinesTakeTurnsInLineOrder)
{
    mark(17, 3);
    mark(3, 2);
    startShowing(20);
    std::vector<int> lines;
    // Only the line number is kept here; the phases are checked in other tests.
    for (const auto& [line, up] : ticks(27))
        lines.push_back(line);
    // Lines go in ascending order, 3 before 17, nine ticks each, and the cycle comes back to 3 at
    // tick 19.
    std::vector<int> expected(9, 3);
    expected.insert(expected.end(), 9, 17);
    expected.insert(expected.end(), 9, 3);
    EXPECT_EQ(lines, expected);
}

TEST_F(WinningLines, CellsBeyondTheRunAreLeftAlone)
{
    mark(1, 3);
    startShowing(1);
    // Shown by hand beforehand: a run of 3 covers reels 1 to 3, so reel 4 must keep this state and
    // reel 5 its hidden one.
    window->flasher(cellOf(1, 4)).setVisible(true);
    ticks(9);
    EXPECT_TRUE(window->flasher(cellOf(1, 4)).visible());
    EXPECT_FALSE(window->flasher(cellOf(1, 5)).visible());
}

TEST_F(WinningLines, TheSubstitutesCellStaysVisibleInBothPhases)
{
    mark(1, 4);
    window->scores.subspos[3] = static_cast<std::int16_t>(cellOf(1, 3));
    startShowing(1);
    for (int i = 0; i < 9; ++i) {
        tick();
        EXPECT_TRUE(window->flasher(cellOf(1, 3)).visible()) << i;
    }
}

TEST_F(WinningLines, ScatterCellsShowOnEveryTickOnlyWhenTwoOrMoreShow)
{
    mark(1, 3);
    startShowing(1);
    // A single scatter is not shown; on the next tick, with a second scatter added, both cells
    // show.
    window->scores.scattercount = 1;
    window->scores.scatterpos[4] = 12;
    tick();
    EXPECT_FALSE(window->flasher(12).visible());
    window->scores.scattercount = 2;
    window->scores.scatterpos[5] = 14;
    tick();
    EXPECT_TRUE(window->flasher(12).visible());
    EXPECT_TRUE(window->flasher(14).visible());
}

TEST_F(WinningLines, WithNoPlayedLineMarkedTheTimerStopsAtOnceWithoutAPause)
{
    mark(7, 3); // above the lines played
    startShowing(5);
    const auto pauses = fake.events.pauses().size();
    const int eventRuns = fake.events.eventRuns();
    tick();
    EXPECT_FALSE(window->Timer1.enabled());
    EXPECT_FALSE(window->Lineflash(1).visible());
    // Unchanged event runs and pauses show that the timer stops before the point where a tick lets
    // events run and holds the window.
    ASSERT_EQ(fake.events.eventRuns(), eventRuns);
    EXPECT_EQ(fake.events.pauses().size(), pauses);
    EXPECT_EQ(fake.events.eventRuns(), eventRuns);
}

TEST_F(WinningLines, EachTickLetsEventsRunAndHoldsTheWindowForAHundredAndFiftyMs)
{
    mark(2, 3);
    startShowing(20);
    const auto pauses = fake.events.pauses().size();
    tick();
    // A tick adds exactly one pause, of 150 ms; tick() idles for that long, so each call is one
    // tick.
    ASSERT_EQ(fake.events.pauses().size(), pauses + 1);
    EXPECT_EQ(fake.events.pauses().back(), 150);
}

TEST_F(WinningLines, ANewPresentationFinishesTheNinesTicksOfTheLineLastShown)
{
    mark(4, 3);
    startShowing(20);
    ticks(5);
    window->Timer1.setEnabled(false);
    window->flashphase = 21;
    window->Timer1.setEnabled(true);
    mark(9, 2);

    std::vector<int> lines;
    for (const auto& [line, up] : ticks(5))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<int>{4, 4, 4, 4, 9}));
}

TEST_F(WinningLines, AGameWithAWinningLineStartsThePresentationInVirtualTime)
{
    setBank(100);
    values.totalwagered = 1000; // a return far below the payout control's 90 %
    play(1, 1, {10, 15, 11, 16, 16}); // a run of three jacks on payline 1
    ASSERT_TRUE(window->Timer1.enabled());

    fake.events.idle(1000);

    EXPECT_EQ(window->showline, 1);
    EXPECT_GE(window->showticks, 5);
    EXPECT_EQ(window->Lineflash(1).borderColor(), 0xFFFF00u);
}

} // namespace
