/*
 * Drives the win count-up one tick at a time, calling Timerwincounter_Timer directly through the
 * fake instead of waiting on time, and reads the WIN caption after each tick. CountUp seeds the
 * window as a finished game would leave it, and run collects captions until the timer turns itself
 * off. The tests check step sizes, where a free-games count starts, what the bank panel shows, and
 * how long the next free game waits. The last test lets virtual time run instead, to show the line
 * presentation's 150 ms pause slowing the count.
 */
#include "reels/game_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAreArray;

class CountUp : public GameTest {
protected:
    // A count as a game leaves it: the win credited, the first step 1.
    void countFrom(std::int32_t win, bool linesShown)
    {
        // A win of 0 gets a countstep of 0; the FreeGameWait cases with no win rely on this to end
        // at the first tick.
        window->spinwin = win;
        window->countstep = win > 0 ? 1 : 0;
        window->counted = 0;
        window->Timer1.setEnabled(linesShown);
        window->Timerwincounter.setEnabled(true);
        // Set last, so a test that wants another counter setting must overwrite it after this
        // call, as FreeGameWait does.
        values.wincounteron = 1;
    }
    // The WIN display after each tick, until the count ends.
    std::vector<std::string> run(int atMost = 1000)
    {
        std::vector<std::string> shown;
        // atMost bounds a count that never switches its timer off, so a broken count fails instead
        // of hanging the test.
        while (window->Timerwincounter.enabled() && atMost-- > 0) {
            EXPECT_TRUE(fake.run([this] { window->Timerwincounter_Timer(); }));
            shown.push_back(window->LABWIN.caption());
        }
        return shown;
    }
};

TEST_F(CountUp, AWinOfTenCountsInStepsOfThreeWhileTheLinesAreShown)
{
    countFrom(10, true);
    EXPECT_THAT(run(), ElementsAreArray({"1", "4", "7", "10"}));
    // The same window is reused; countFrom resets counted, so the second count starts over at 1
    // and, without Timer1, steps by 1.
    countFrom(10, false);
    EXPECT_THAT(run(), ElementsAreArray({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST_F(CountUp, AWinOfAHundredAndTwentyReachesItAtTheTwentyNinthTick)
{
    values.bank = 500;
    window->PANELBANK.setCaption("380");
    countFrom(120, true);
    std::vector<std::string> panel;
    std::vector<std::string> shown;
    while (window->Timerwincounter.enabled()) {
        fake.run([this] { window->Timerwincounter_Timer(); });
        shown.push_back(window->LABWIN.caption());
        panel.push_back(window->PANELBANK.caption());
    }
    ASSERT_EQ(shown.size(), 29u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4), (std::vector<std::string>{"1", "4", "7", "10"}));
    // Steps of 3 from 1 give 1 + 16 × 3 = 49 at index 16 and 52 at index 17; index 18 rises by 6,
    // so the step grows once the count has passed 52.
    EXPECT_EQ(shown[16], "49");
    EXPECT_EQ(shown[17], "52");
    EXPECT_EQ(shown[18], "58");
    EXPECT_EQ(shown[27], "115");
    // The final tick shows the win itself, 120, without overshooting it.
    EXPECT_EQ(shown[28], "120");
    EXPECT_EQ(panel[27], "380") << "the credit display changes only at the last tick";
    EXPECT_EQ(panel[28], "500");
    EXPECT_EQ(window->counted, 0);
    EXPECT_FALSE(window->takewin.enabled());
}

TEST_F(CountUp, AFreeGamesCountGoesOnFromTheTotalBeforeIt)
{
    window->freespins = 16;
    window->featurewin = 120;
    countFrom(40, true);

    const auto shown = run();

    ASSERT_EQ(shown.size(), 14u);
    // The count resumes from featurewin minus the win, 120 − 40 = 80, so the first tick shows 81;
    // index 12 is 81 + 12 × 3 = 117 before the last tick tops out at 120.
    EXPECT_EQ(shown.front(), "81");
    EXPECT_EQ(shown[1], "84");
    EXPECT_EQ(shown[12], "117");
    EXPECT_EQ(shown.back(), "120");
    EXPECT_TRUE(window->Timerrespin.enabled());
    EXPECT_EQ(window->Timerrespin.interval(), 1500);
    EXPECT_TRUE(window->takewin.enabled());
    EXPECT_EQ(window->countstep, 0);
}

struct WaitCase {
    const char* what;
    std::int16_t wincounteron;
    std::int32_t win;
    std::int32_t wait;
    bool takewinEnabled;
};

class FreeGameWait : public CountUp, public testing::WithParamInterface<WaitCase> {};

TEST_P(FreeGameWait, TheNextFreeGameWaitsAsTheWinCounterSays)
{
    window->freespins = 16;
    window->featurewin = 300;
    countFrom(GetParam().win, false);
    // Overrides the 1 that countFrom set, so it must come after that call.
    values.wincounteron = GetParam().wincounteron;
    values.tunesecs = 2;

    const auto shown = run();

    // Settings 0 and 1 both end at the first tick, the latter because a win of 0 leaves countstep
    // at 0; setting 2 counts from 260 to 300 in steps of 1, which is 40 ticks.
    if (GetParam().wincounteron == 1 || GetParam().wincounteron == 0)
        EXPECT_EQ(shown, std::vector<std::string>{"300"}) << "ends at its first tick";
    else
        EXPECT_EQ(shown.size(), 40u) << "counts up as with the counter on";
    EXPECT_EQ(shown.back(), "300");
    EXPECT_EQ(window->Timerrespin.interval(), GetParam().wait);
    EXPECT_TRUE(window->Timerrespin.enabled());
    EXPECT_EQ(window->takewin.enabled(), GetParam().takewinEnabled);
}

INSTANTIATE_TEST_SUITE_P(Waits, FreeGameWait,
                         testing::Values(WaitCase{"counter off", 0, 40, 2000, true},
                                         WaitCase{"no win, counter on", 1, 0, 1500, false},
                                         WaitCase{"no win, counter off", 0, 0, 2000, false},
                                         WaitCase{"a counter setting of 2 counts, then waits long", 2, 40, 2000,
                                                  true}),
                         [](const testing::TestParamInfo<WaitCase>& c) { return std::to_string(c.index); });

TEST_F(CountUp, WithTheCounterOffTheFirstTickShowsTheWin)
{
    countFrom(75, false);
    values.wincounteron = 0;
    values.bank = 175;
    EXPECT_THAT(run(), ElementsAreArray({"75"}));
    EXPECT_EQ(window->PANELBANK.caption(), "175");
}

TEST_F(CountUp, ARefusedBetPressStartsTheCountAgainFromNothing)
{
    setBank(100);
    play(1, 1, {14, 20, 1, 15, 9}); // 1 credit won: the count runs
    window->spinwin = 10;            // as if the win were larger, for a longer count
    countFrom(10, false);
    run(3);
    ASSERT_EQ(window->LABWIN.caption(), "3");
    setBank(0);
    // With no credit the bet is refused; the count that runs afterwards starts again from 1, not
    // from 3.
    fake.click(window->play(2));     // refused
    EXPECT_THAT(run(), ElementsAreArray({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST_F(CountUp, TheLinePresentationsPauseHoldsBackTheCount)
{
    setBank(100);
    values.wincounteron = 1;
    play(3, 1, {1, 1, 21, 18, 1}); // 20 won on paylines 7 and 10: lines shown, count running
    ASSERT_TRUE(window->Timer1.enabled());
    ASSERT_TRUE(window->Timerwincounter.enabled());
    int countTicks = 0;
    // Wraps the tick handler to count how often virtual time fires it.
    window->Timerwincounter.onTimer = [&] {
        ++countTicks;
        window->Timerwincounter_Timer();
    };

    fake.events.idle(750);

    // 750 ms of idle time at one count tick per 150 ms line tick gives about 5.
    EXPECT_LE(countTicks, 6) << "about one count tick per 150 ms line tick, not one per ms";
    EXPECT_GE(countTicks, 4);
}

} // namespace
