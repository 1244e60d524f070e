/*
 * Drives whole games through the fixture's play helper and scripted reel stops, then checks the
 * window's state, the sounds played and the booked totals. Each test sets a bank and plays at a
 * payline button and a PLAY button. The tests cover wins and their count-up, a refused stake, what
 * a new game clears, and the payout control. That control switches a tight mode by the return so
 * far and, while it is on, voids large wins. The stop lists are named by the outcome they give, so
 * each test reads as a scenario.
 */
#include "game_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Stops of a few known outcomes.
const std::vector<int> NoWin{5, 19, 3, 9, 4};           // nothing on any payline, one scatter
const std::vector<int> TwoScatters{14, 20, 1, 15, 9};   // two scatters; payline 1 pays nothing
const std::vector<int> RunOnPayline7{1, 1, 21, 18, 1};  // runs of three on paylines 7, 10 and 13
const std::vector<int> PaysFifty{19, 19, 13, 21, 6};    // 50 on 20 paylines at 1 credit
const std::vector<int> ThreeScatters{1, 15, 1, 9, 8};   // three scatters

TEST_F(GameTest, TwoScattersOnOneLineAtOneCreditPayOne)
{
    setBank(100);

    play(1, 1, TwoScatters);

    EXPECT_EQ(window->spinwin, 1);
    EXPECT_TRUE(window->Timer2.enabled());
    EXPECT_EQ(fake.sound.played().back(), "RESOURCE_ID_109");
    EXPECT_EQ(window->Timerwincounter.interval(), 1);
    EXPECT_TRUE(window->Timerwincounter.enabled());
    EXPECT_EQ(values.tunesecs, 1);
    EXPECT_EQ(window->countstep, 1);
    // At one payline and one credit the stake is 1 and two scatters pay 1, so values.bank already
    // holds 100 - 1 + 1, while the bank panel shows 99 until the count-up ends.
    EXPECT_EQ(values.bank, 100);
    EXPECT_EQ(window->PANELBANK.caption(), "99") << "the win shows when the count-up ends";
    EXPECT_EQ(window->LABLAST.caption(), "1");
    EXPECT_TRUE(window->doublebutton.enabled());
    EXPECT_EQ(values.gamesplayed, 1);
    EXPECT_EQ(values.totalwagered, 1);
    EXPECT_EQ(values.totalwon, 1);
}

TEST_F(GameTest, AGameWithoutAWinShowsNoWinAndLeavesTheGambleShut)
{
    setBank(100);
    window->countstep = 1;

    // Payline button 5 plays 20 paylines, so one credit per line costs 20 and the bank goes from
    // 100 to 80. countstep, set to 1 beforehand, shows that a game without a win clears it.
    play(5, 1, NoWin);

    EXPECT_EQ(window->LABWIN.caption(), "No Win");
    EXPECT_EQ(values.tunesecs, 1);
    EXPECT_EQ(window->countstep, 0);
    EXPECT_FALSE(window->doublebutton.enabled());
    EXPECT_FALSE(window->Timerwincounter.enabled());
    EXPECT_EQ(fake.sound.played().back(), "RESOURCE_ID_113") << "no win tune after the last reel stop";
    EXPECT_EQ(values.bank, 80);
    EXPECT_EQ(window->PANELBANK.caption(), "80");
}

TEST_F(GameTest, OnlyPlayedPaylinesPay)
{
    setBank(100);
    // The runs sit on paylines 7, 10 and 13. Five paylines reach none of them. Ten paylines reach
    // 7 and 10, which together pay 20, and winline holds each winning payline's own number.
    play(2, 1, RunOnPayline7); // 5 paylines
    EXPECT_EQ(window->spinwin, 0);
    EXPECT_EQ(window->winline[7], 0);

    play(3, 1, RunOnPayline7); // 10 paylines
    EXPECT_EQ(window->spinwin, 20);
    EXPECT_EQ(window->winline[7], 7);
    EXPECT_EQ(window->winline[10], 10);
    EXPECT_EQ(window->wincount[7], 3);
    EXPECT_TRUE(window->Timer1.enabled());
}

TEST_F(GameTest, EveryGameLeavesTheStripsAtTheirStops)
{
    setBank(100);
    play(5, 1, NoWin);
    for (int reel = 1; reel <= 5; ++reel) {
        EXPECT_EQ(window->reelstop[static_cast<std::size_t>(reel)], NoWin[static_cast<std::size_t>(reel - 1)]);
        EXPECT_EQ(window->reelStrip(reel).top(), stripTop(NoWin[static_cast<std::size_t>(reel - 1)]));
    }
}

TEST_F(GameTest, ReelTwoIsDrawnAmongItsOtherStopsWhenReelOneShowsItsSubstitute)
{
    setBank(100);
    // Each pair is the draw given to reel 2 and the stop it must land on: a draw of 0 gives 3,
    // just under 1 gives 22, and 0.5 gives 13.
    const std::pair<float, int> reel2Draws[] = {{0.0f, 3}, {0.999999f, 22}, {0.5f, 13}};
    for (const auto& [r, stop] : reel2Draws) {
        fake.random.script({drawFor(20), r, drawFor(3), drawFor(9), drawFor(4)});
        fake.click(window->play(1));
        EXPECT_EQ(window->reelstop[2], stop) << r;
    }
    // Reel 1 at stop 18 does not show its substitute: reel 2 may.
    fake.random.script({drawFor(18), drawFor(1), drawFor(3), drawFor(9), drawFor(4)});
    fake.click(window->play(1));
    EXPECT_EQ(window->reelstop[2], 1);
    // No draws left shows that each game took exactly its five scripted draws.
    EXPECT_EQ(fake.random.left(), 0u);
}

TEST_F(GameTest, TheStartOfAGameClearsWhatTheLastOneLeft)
{
    setBank(100);
    window->lastfeaturewin = 300;
    window->SSPanel1.setVisible(true);
    window->Lineflash(3).setVisible(true);
    window->flasher(7).setVisible(true);
    play(2, 1, NoWin);

    EXPECT_EQ(window->lastfeaturewin, 0);
    EXPECT_FALSE(window->SSPanel1.visible());
    EXPECT_FALSE(window->Lineflash(3).visible());
    EXPECT_FALSE(window->flasher(7).visible());
    EXPECT_EQ(window->flasher(7).picture().name, "imagelist1_21");
    EXPECT_EQ(window->flashphase, 21);
    EXPECT_EQ(window->l(5).backColor(), 0xFF0000u) << "a played payline keeps its colour";
    EXPECT_EQ(window->l(6).backColor(), platform::SystemWindowBackground) << "not the PLAY button's white";
}

TEST_F(GameTest, AStakeEqualToTheBankIsAcceptedAndOneCreditMoreIsRefused)
{
    // 399 is one credit short of the largest stake, 20 paylines at 20 credits. The refusal only
    // plays its sound and shows SSPanel1, and it draws nothing.
    setBank(399);
    window->Timer2.setEnabled(true);
    window->LABWIN.setCaption("7");
    scriptStops(NoWin);
    fake.click(window->payline(5));
    fake.click(window->play(6)); // 20 x 20 = 400

    EXPECT_EQ(fake.sound.played(), std::vector<std::string>{"RESOURCE_ID_107"});
    EXPECT_TRUE(window->SSPanel1.visible());
    EXPECT_EQ(window->betperline, 0);
    EXPECT_EQ(values.bank, 399);
    EXPECT_TRUE(window->play(6).enabled());
    EXPECT_TRUE(window->payline(1).enabled());
    EXPECT_TRUE(window->COINSIN.enabled());
    EXPECT_TRUE(window->Timer2.enabled()) << "the last game's animations run on";
    EXPECT_EQ(window->LABWIN.caption(), "7");
    EXPECT_EQ(fake.random.drawn(), 0);

    // COINSIN brings the bank to 419, so the same stake of 400 is then accepted and leaves 19.
    fake.click(window->COINSIN); // 419
    fake.sound.clear();
    fake.click(window->play(6));
    EXPECT_EQ(values.bank, 19);
    EXPECT_EQ(window->betperline, 20);
}

TEST_F(GameTest, ARefusedBetRestartsARunningCountFromNothing)
{
    setBank(100);
    play(1, 1, TwoScatters);
    // counted is set as if a count-up were under way; with the bank at 0 the bet is refused, and
    // the count still restarts from 0 with its timer running.
    window->counted = 1;
    setBank(0);

    fake.click(window->play(3));

    EXPECT_EQ(window->counted, 0);
    EXPECT_TRUE(window->Timerwincounter.enabled());
}

TEST_F(GameTest, ZeroCreditChosenWhereTheGameLetsEventsRunEmptiesTheBankBeforeTheWin)
{
    setBank(100);
    // The third point where events run is after the win tune, before the win is credited.
    fake.events.atEventRun = [this](int point) {
        if (point == 3)
            fake.choose(window->mnuzerocredit);
    };

    play(1, 1, TwoScatters);

    EXPECT_EQ(values.bank, 1);
    EXPECT_EQ(values.totalinvested, 1);
    EXPECT_EQ(window->PANELBANK.caption(), "0");
}

TEST_F(GameTest, ABetPressStopsTheLastGamesPresentation)
{
    setBank(100);
    play(3, 1, RunOnPayline7);
    ASSERT_TRUE(window->Timer1.enabled());
    // A mid-count value, to show that the next bet press resets it.
    window->counted = 5;

    play(1, 1, NoWin);

    EXPECT_FALSE(window->Timer1.enabled());
    EXPECT_FALSE(window->Timerwincounter.enabled());
    EXPECT_EQ(window->counted, 0);
    EXPECT_EQ(window->wincount[7], 0);
    EXPECT_TRUE(window->doublebutton.visible());
}

// One booking case: the totals before a no-win game at one credit, and the tight mode before and
// after it.
struct ReturnCase {
    const char* what;
    std::int32_t wonBefore;
    std::int32_t wageredBefore;
    std::int16_t tightBefore;
    std::int16_t tightAfter;
};

class PayoutControl : public GameTest, public testing::WithParamInterface<ReturnCase> {};

// A game without a win at one credit: the return after its booking is wonBefore %
// when wageredBefore is 99.
TEST_P(PayoutControl, SwitchesAtNinetyAndSixtyPercent)
{
    setBank(100);
    values.totalwon = GetParam().wonBefore;
    values.totalwagered = GetParam().wageredBefore;
    window->tightmode = GetParam().tightBefore;

    play(1, 1, NoWin);

    EXPECT_EQ(window->tightmode, GetParam().tightAfter);
}

// After the game totalwagered is 100, so wonBefore is the return in percent. A return of 90 or
// more switches the mode on, 60 or less switches it off, and values between keep it. With nothing
// won the mode stays on.
INSTANTIATE_TEST_SUITE_P(Returns, PayoutControl,
                         testing::Values(ReturnCase{"exactly 90 switches on", 90, 99, 0, 1},
                                         ReturnCase{"89 keeps off", 89, 99, 0, 0},
                                         ReturnCase{"89 keeps on", 89, 99, 1, 1},
                                         ReturnCase{"61 keeps on", 61, 99, 1, 1},
                                         ReturnCase{"exactly 60 switches off", 60, 99, 1, 0},
                                         ReturnCase{"nothing won yet keeps on", 0, 99, 1, 1}),
                         [](const testing::TestParamInfo<ReturnCase>& c) { return std::to_string(c.index); });

TEST_F(GameTest, WhileTightAWinOfTwoAndAHalfStakesIsTakenBackAndDrawnAgain)
{
    // Totals of 1000 won on 1000 wagered are a return of 100 %. The PaysFifty outcome pays 50 on a
    // stake of 20, which is two and a half stakes, so it is voided and the scripted NoWin is drawn
    // in its place. Only the stake is booked: 980 in the bank, 1020 wagered, the total won
    // unchanged, one game played.
    setBank(1000);
    values.totalwon = 1000;
    values.totalwagered = 1000;
    window->tightmode = 1;
    scriptStops(PaysFifty);
    scriptStops(NoWin);
    fake.click(window->payline(5));

    fake.click(window->play(1));

    EXPECT_EQ(fake.random.left(), 0u) << "two outcomes drawn";
    EXPECT_EQ(window->spinwin, 0);
    EXPECT_EQ(values.bank, 980);
    EXPECT_EQ(values.gamesplayed, 1);
    EXPECT_EQ(values.totalwagered, 1020);
    EXPECT_EQ(values.totalwon, 1000);
    EXPECT_EQ(window->reelstop[1], NoWin[0]);
    EXPECT_EQ(window->LABWIN.caption(), "No Win");
    // The voided outcome's runs are still counted, but no payline is marked as won: the
    // line presentation started for them stops at its first tick.
    EXPECT_EQ(window->wincount[3], 2);
    EXPECT_EQ(window->winline[3], 0);
    EXPECT_FALSE(window->Timer1.enabled());
    // Only the outcome played out scrolls: five reel stops.
    const std::vector<std::string> played = fake.sound.played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "RESOURCE_ID_113"), 5);
}

TEST_F(GameTest, ANewPlayersFirstBigWinIsVoidedOnceTheControlTightens)
{
    setBank(1000);
    scriptStops(ThreeScatters); // 100 on a stake of 20: a return of 500 %
    scriptStops(NoWin);
    fake.click(window->payline(5));

    fake.click(window->play(1));

    // From empty totals the 500 % return switches tight mode on, and this first win is voided at
    // once. Nothing is booked as won, and the three scatters start no free games.
    EXPECT_EQ(window->tightmode, 1);
    EXPECT_EQ(values.totalwon, 0);
    EXPECT_EQ(values.gamesplayed, 1);
    EXPECT_EQ(window->freespins, 0);
}

TEST_F(GameTest, AWinBelowTwoAndAHalfStakesStandsWhileTight)
{
    setBank(1000);
    values.totalwon = 1000;
    values.totalwagered = 1000;
    window->tightmode = 1;
    scriptStops(RunOnPayline7); // 20 on 10 paylines: 2 stakes

    fake.click(window->payline(3));
    fake.click(window->play(1));

    EXPECT_EQ(window->spinwin, 20);
    // Two stakes is under the limit of two and a half, so the win stands: 1000 - 10 + 20 = 1010.
    EXPECT_EQ(values.bank, 1010);
}

} // namespace
