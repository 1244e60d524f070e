#include "game_fixture.h"

#include <gmock/gmock.h>

namespace {

const std::vector<int> ThreeScatters{1, 15, 1, 9, 8}; // 100 on 20 paylines at 1 credit
const std::vector<int> TwoScatters{14, 20, 1, 15, 9};  // 20, so 40 in a free game
const std::vector<int> NoWin{2, 3, 2, 2, 2};

class FreeGames : public GameTest {
protected:
    FreeGames()
    {
        setBank(1000);
        values.totalwagered = 100000; // far below the payout control's 90 %
        values.wincounteron = 1;
        // Each run of pending events takes a little time, as painting does on the window.
        fake.events.eventRunCost = 3;
    }
    // Plays the triggering game at 20 paylines, 1 credit, then the scripted free games.
    void trigger(const std::vector<std::vector<int>>& freeGames)
    {
        scriptStops(ThreeScatters);
        for (const auto& stops : freeGames)
            scriptStops(stops);
        fake.click(window->payline(5));
        fake.click(window->play(1));
    }
    bool gameButtonsShown()
    {
        for (int i = 1; i <= 6; ++i)
            if (!window->play(i).visible())
                return false;
        for (int i = 1; i <= 5; ++i)
            if (!window->payline(i).visible())
                return false;
        return window->COINSIN.visible() && window->doublebutton.visible();
    }
    // Lets the free games play by themselves until the feature ends.
    void playOut()
    {
        for (int i = 0; i < 100 && window->freespins > 0; ++i)
            fake.events.idle(5000);
        ASSERT_EQ(window->freespins, 0) << "the feature did not end";
    }
};

TEST_F(FreeGames, TheTriggeringGameStartsSixteenGamesAndIsGivenItsStakeBack)
{
    trigger({});

    EXPECT_EQ(window->freespins, 16);
    EXPECT_EQ(window->freespinsplayed, 1);
    EXPECT_EQ(window->spinsleft.caption(), "Freespins Remaining    15");
    EXPECT_EQ(window->featurewin, 100);
    EXPECT_EQ(values.bank, 1000) << "the stake given back, the win not yet credited";
    EXPECT_EQ(window->PANELBANK.caption(), "980");
    EXPECT_EQ(values.gamesplayed, 0);
    EXPECT_TRUE(window->Timerwincounter.enabled());
    EXPECT_FALSE(gameButtonsShown());
    EXPECT_FALSE(window->play(3).visible());
    EXPECT_TRUE(window->takewin.visible());
    const std::vector<std::string> played = fake.sound.played();
    EXPECT_NE(std::find(played.begin(), played.end(), "RESOURCE_ID_102"), played.end());
    EXPECT_EQ(played.back(), "RESOURCE_ID_110") << "the win tune follows and cuts the feature's sound off";
    EXPECT_THAT(fake.events.pauses(), testing::Contains(2000));
}

TEST_F(FreeGames, AWholeFeatureBooksAsOneGame)
{
    std::vector<std::vector<int>> games{TwoScatters};
    games.insert(games.end(), 14, NoWin);
    trigger(games);

    playOut();

    const std::int32_t total = 100 + 40;
    EXPECT_EQ(fake.random.left(), 0u) << "sixteen games drawn";
    EXPECT_EQ(values.gamesplayed, 1);
    EXPECT_EQ(values.totalwagered, 100000 + 20);
    EXPECT_EQ(values.totalwon, total);
    EXPECT_EQ(values.bank, 1000 - 20 + total);
    EXPECT_EQ(window->PANELBANK.caption(), std::to_string(1000 - 20 + total));
    EXPECT_EQ(window->LABWIN.caption(), std::to_string(total));
    EXPECT_EQ(window->lastfeaturewin, total);
    EXPECT_EQ(window->featurewin, 0);
    EXPECT_EQ(window->spinsleft.caption(), "Freespins Remaining    0");
    EXPECT_TRUE(gameButtonsShown());
    EXPECT_TRUE(window->doublebutton.enabled());
    EXPECT_FALSE(window->takewin.visible());
    EXPECT_EQ(window->betperline, 1);
}

TEST_F(FreeGames, ARetriggerAddsSixteenGames)
{
    std::vector<std::vector<int>> games(8, NoWin);
    games.push_back(ThreeScatters); // the tenth game
    trigger(games);
    for (int i = 0; i < 100 && window->freespinsplayed < 10; ++i)
        fake.events.idle(500);

    EXPECT_EQ(window->freespins, 32);
    EXPECT_EQ(window->spinsleft.caption(), "Freespins Remaining    22");
}

TEST_F(FreeGames, ARetriggerInTheSixteenthGameGoesOn)
{
    std::vector<std::vector<int>> games(14, NoWin);
    games.push_back(ThreeScatters); // the sixteenth game
    trigger(games);
    for (int i = 0; i < 200 && window->freespinsplayed < 16; ++i)
        fake.events.idle(500);

    EXPECT_EQ(window->freespins, 32);
    EXPECT_EQ(window->freespinsplayed, 16);
    EXPECT_TRUE(window->takewin.visible());
}

class WaitAfterAFreeGameWithoutAWin : public FreeGames, public testing::WithParamInterface<int> {};

TEST_P(WaitAfterAFreeGameWithoutAWin, IsThatOfTheWinCounter)
{
    values.wincounteron = static_cast<std::int16_t>(GetParam());
    trigger({NoWin, NoWin});
    for (int i = 0; i < 100 && window->freespinsplayed < 2; ++i)
        fake.events.idle(100);
    ASSERT_EQ(window->freespinsplayed, 2);
    fake.events.idle(10); // the count of a game without a win ends at its first tick

    EXPECT_TRUE(window->Timerrespin.enabled());
    // With the counter off, the win tune's length: 1 s after a game without a win.
    EXPECT_EQ(window->Timerrespin.interval(), GetParam() == 1 ? 1500 : 1000);
}

INSTANTIATE_TEST_SUITE_P(CounterOnAndOff, WaitAfterAFreeGameWithoutAWin, testing::Values(1, 0));

TEST_F(FreeGames, TakeWinDuringACountShowsTheTotalAndStartsTheNextGameASecondLater)
{
    trigger({TwoScatters, NoWin});
    fake.events.idle(5); // the count's first ticks enable TAKE WIN
    ASSERT_TRUE(window->takewin.enabled());
    const int drawnBefore = fake.random.drawn();
    const auto pausesBefore = fake.events.pauses().size();

    ASSERT_TRUE(fake.click(window->takewin));

    EXPECT_FALSE(window->Timerwincounter.enabled() && window->freespinsplayed == 1);
    EXPECT_EQ(fake.events.pauses()[pausesBefore], 1000);
    EXPECT_EQ(fake.random.drawn(), drawnBefore + 5) << "the next free game played at once";
    EXPECT_EQ(window->freespinsplayed, 2);
    EXPECT_EQ(window->featurewin, 100 + 40);
}

TEST_F(FreeGames, TakeWinPressedWhileAFreeGameRunsWaitsForItsEnd)
{
    trigger({TwoScatters, NoWin, NoWin});
    fake.events.idle(5);
    ASSERT_TRUE(window->takewin.enabled());
    // During the second game, where it lets events run after its booking, the player
    // presses TAKE WIN.
    fake.events.atEventRun = [this](int) {
        if (window->freespinsplayed == 1 && window->spinwin == 40) {
            fake.events.atEventRun = nullptr;
            fake.click(window->takewin);
            EXPECT_EQ(window->freespinsplayed, 1) << "held: no game inside the running one";
        }
    };
    for (int i = 0; i < 100 && window->freespinsplayed < 3; ++i)
        fake.events.idle(100);

    // Each game's win entered the total once: 100, 40 and 0.
    EXPECT_EQ(window->featurewin, 140);
    EXPECT_EQ(window->freespinsplayed, 3);
    EXPECT_FALSE(window->takewin.enabled()) << "the held press acted after the game";
}

// TAKE WIN's press starts the next game: its second belongs to that game.
TEST_F(FreeGames, TheWaitFallingDueDuringTakeWinsSecondPlaysNoGameOfItsOwn)
{
    trigger({NoWin, TwoScatters, NoWin});
    // Once the count has ended, the next game follows 1500 ms later.
    for (int i = 0; i < 1000 && !window->Timerrespin.enabled(); ++i)
        fake.events.idle(10);
    ASSERT_TRUE(window->Timerrespin.enabled());
    fake.events.pause(1500); // the wait falls due during TAKE WIN's second

    ASSERT_TRUE(fake.click(window->takewin));

    EXPECT_EQ(fake.random.drawn(), 10) << "TAKE WIN's game alone";
    EXPECT_EQ(window->freespinsplayed, 2);
}

TEST_F(FreeGames, ASecondTakeWinPressDuringTheFirstsSecondDoesNothing)
{
    trigger({NoWin, NoWin});
    fake.events.idle(5);
    fake.events.atEventRun = [this](int) {
        fake.events.atEventRun = nullptr;
        fake.click(window->takewin); // TAKE WIN is still enabled during its second
    };

    ASSERT_TRUE(fake.click(window->takewin));

    EXPECT_EQ(fake.random.drawn(), 10) << "one game for the two presses";
    EXPECT_EQ(window->freespinsplayed, 2);
    EXPECT_FALSE(window->takewin.enabled());
}

// TAKE WIN pressed where the free games' timer, or the end of a count, lets events run:
// its game is the next one, and that wait presses no BET after it.
class TakeWinInsideATick : public FreeGames {
protected:
    // Presses TAKE WIN at the first event run inside a tick of this timer.
    void pressTakeWinInsideA(platform::Timer& timer, bool whenCountEnded)
    {
        timer.onTimer = [this, handler = timer.onTimer] {
            inTick = true;
            handler();
            inTick = false;
        };
        fake.events.atEventRun = [this, whenCountEnded](int) {
            if (inTick && !pressed && (!whenCountEnded || !window->Timerwincounter.enabled())) {
                pressed = true;
                EXPECT_TRUE(fake.click(window->takewin));
            }
        };
    }
    bool inTick = false;
    bool pressed = false;
};

TEST_F(TakeWinInsideATick, OfTheWaitPlaysTheOnlyNextGame)
{
    trigger({TwoScatters, NoWin, NoWin});
    pressTakeWinInsideA(window->Timerrespin, false);

    for (int i = 0; i < 100 && !pressed; ++i)
        fake.events.idle(100);

    ASSERT_TRUE(pressed);
    EXPECT_EQ(fake.random.drawn(), 10) << "TAKE WIN's game alone";
    EXPECT_EQ(window->featurewin, 140);
}

TEST_F(TakeWinInsideATick, AtTheEndOfACountLeavesTheWaitToTheNextGame)
{
    trigger({TwoScatters, NoWin, NoWin});
    pressTakeWinInsideA(window->Timerwincounter, true);

    for (int i = 0; i < 5000 && !pressed; ++i)
        fake.events.idle(1);

    ASSERT_TRUE(pressed);
    EXPECT_EQ(fake.random.drawn(), 10);
    EXPECT_TRUE(window->Timerwincounter.enabled()) << "the count of TAKE WIN's game";
    EXPECT_FALSE(window->Timerrespin.enabled()) << "no wait left over from the count before";
}

// A BET press from code while a game runs: never a game inside the game.
TEST_F(FreeGames, ABetPressWhileAGameRunsLapsesWhileItsButtonIsLocked)
{
    fake.click(window->payline(1));
    scriptStops(NoWin);
    scriptStops(NoWin);
    fake.events.atEventRun = [this](int) {
        fake.events.atEventRun = nullptr;
        window->play(1).setValue(true);
    };

    ASSERT_TRUE(fake.click(window->play(1)));

    EXPECT_EQ(fake.random.drawn(), 5) << "one game";
    EXPECT_EQ(values.gamesplayed, 1);
    EXPECT_EQ(values.bank, 999);
}

TEST_F(FreeGames, ZeroCreditDuringTheFeatureLeavesTheTotalLessOneStake)
{
    std::vector<std::vector<int>> games{TwoScatters};
    games.insert(games.end(), 14, NoWin);
    trigger(games);
    fake.choose(window->mnuzerocredit);
    EXPECT_EQ(values.bank, 0);

    playOut();

    EXPECT_EQ(values.bank, 140 - 20);
}

TEST_F(FreeGames, QuickCreditDoesNothingDuringTheFeature)
{
    trigger({NoWin});
    fake.sound.clear();
    fake.choose(window->mnuquickcredit);
    EXPECT_EQ(values.bank, 1000);
    EXPECT_TRUE(fake.sound.events().empty());
}

TEST_F(FreeGames, TheTotalIsOfferedToTheGambleOnlyUntilTheNextGame)
{
    trigger(std::vector<std::vector<int>>(15, NoWin));
    playOut();
    ASSERT_EQ(window->lastfeaturewin, 100);
    play(5, 1, NoWin);
    EXPECT_EQ(window->lastfeaturewin, 0);
}

// The feature's last game, with the wait for it falling due around a press: it is
// played once, and no press made meanwhile plays a game before it has been credited.
class FeatureEndsInAWait : public FreeGames {
protected:
    void atLastGame()
    {
        fake.click(window->payline(1));
        window->betperline = 1;
        window->freespins = 16;
        window->freespinsplayed = 15;
        window->featurewin = 200;
        window->takewin.setVisible(true);
        window->takewin.setEnabled(true);
        showButtons(false);
        window->Timerrespin.setInterval(10);
    }
    void showButtons(bool shown)
    {
        for (int i = 1; i <= 6; ++i)
            window->play(i).setVisible(shown);
    }
    void expectOneLastGame()
    {
        EXPECT_EQ(fake.random.drawn(), 5) << "one game only";
        EXPECT_EQ(window->freespins, 0);
        EXPECT_EQ(values.gamesplayed, 1);
        EXPECT_EQ(values.bank, 1000 - 1 + 200);
        EXPECT_FALSE(window->SSPanel1.visible());
    }
};

TEST_F(FeatureEndsInAWait, TakeWinStartsNothingAfterTheTimersLastGame)
{
    atLastGame();
    scriptStops(NoWin);
    window->Timerrespin.setEnabled(true);
    fake.events.pause(20); // the timer falls due during TAKE WIN's wait

    fake.click(window->takewin);

    expectOneLastGame();
}

TEST_F(FeatureEndsInAWait, TheTimerPressesNoBetAfterTakeWinsLastGame)
{
    atLastGame();
    scriptStops(NoWin);
    window->Timerrespin.setEnabled(true);
    fake.events.post([this] { fake.click(window->takewin); });

    fake.events.idle(20);

    expectOneLastGame();
}

TEST_F(FeatureEndsInAWait, ABetPressWhileTheLastGameRunsPlaysOnceTheFeatureIsCredited)
{
    atLastGame();
    scriptStops(NoWin);
    scriptStops(NoWin);
    int drawnAtTheEnd = -1;
    fake.events.atEventRun = [this, &drawnAtTheEnd](int) {
        if (window->freespins > 0 && fake.random.drawn() == 5)
            window->play(1).setValue(true);
        if (window->freespins == 0 && drawnAtTheEnd < 0)
            drawnAtTheEnd = fake.random.drawn();
    };

    fake.click(window->takewin);
    EXPECT_EQ(fake.random.drawn(), 5) << "the held press acted inside TAKE WIN's handler";
    fake.events.idle(0);

    EXPECT_EQ(drawnAtTheEnd, 5) << "the feature ended before the held press drew";
    EXPECT_EQ(fake.random.drawn(), 10);
    EXPECT_EQ(values.gamesplayed, 2);
    EXPECT_EQ(values.bank, 1000 - 1 + 200 - 1);
    EXPECT_EQ(values.totalwagered, 100000 + 2);
}

} // namespace
