/*
 * Checks what DOUBLE UP does after a winning game. The last win, or a feature's total, is taken
 * back out of the bank and put at risk. The gamble panel opens with only its bet buttons and the
 * credit and exit menu items usable, and the count-up, flashers and timers stop. Each test sets
 * balanced books with openBooks, leaves a win with winTen or play, then clicks doublebutton; press
 * scripts the ball's draw before clicking a bet. FeatureTotal plays a scatter feature to its end,
 * so its tests start with the feature's total on offer.
 */
#include "gamble_fixture.h"

#include <gmock/gmock.h>

namespace {

using platform::fake::RecordingSound;

class DoubleUp : public GambleTest {};

TEST_F(DoubleUp, PutsTheLastWinAtRiskAndOpensThePanel)
{
    // A bank of 90 with nothing won or wagered means 90 invested. winTen's game costs its stake of
    // 10 and wins 10 back, so the bank is 90 again.
    openBooks(90, 0, 0);
    winTen();
    ASSERT_EQ(values.bank, 90);
    const Books before = books();
    // Timer2 and a flasher are set going by hand so the click can be seen to switch them off.
    window->Timer2.setEnabled(true);
    window->flasher(5).setVisible(true);
    // Cleared so that the only sound expected below is the click's: an empty sound at the current
    // time.
    fake.sound.clear();

    ASSERT_TRUE(fake.click(window->doublebutton));

    // The 10 won goes back out of the bank (90 - 10 = 80) and becomes both atrisk and gamblestake.
    EXPECT_EQ(values.bank, 80);
    EXPECT_EQ(window->PANELBANK.caption(), "80");
    EXPECT_EQ(window->LABWIN.caption(), "10");
    EXPECT_EQ(window->risklab.caption(), "At Risk  10");
    EXPECT_EQ(window->atrisk, 10);
    EXPECT_EQ(window->gamblestake, 10);
    EXPECT_TRUE(window->pandouble.visible());
    for (platform::Command3D* open : {&window->betred, &window->betblack, &window->cancelbet})
        EXPECT_TRUE(platform::fake::reachable(*open)) << open->name();
    EXPECT_FALSE(window->doublebutton.enabled());
    EXPECT_FALSE(window->COINSIN.enabled());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(window->play(i).enabled()) << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(window->payline(i).enabled()) << i;
    EXPECT_FALSE(window->mnuplayer.enabled());
    EXPECT_FALSE(window->mnuptble.enabled());
    for (platform::MenuItem* usable : {&window->mnuzerocredit, &window->mnuquickcredit, &window->mnuexit})
        EXPECT_TRUE(usable->enabled()) << usable->name();
    EXPECT_FALSE(window->flasher(5).visible());
    for (platform::Timer* timer : {&window->Timer1, &window->Timer2, &window->Timer4, &window->Timerwincounter})
        EXPECT_FALSE(timer->enabled()) << timer->name();
    EXPECT_THAT(fake.sound.events(), testing::ElementsAre(RecordingSound::Event{fake.events.now(), ""}));
    EXPECT_EQ(visibleBalls(), 0);
    // The 10 staked sits outside the bank, so the books balance only with it counted: 80 - 90 = 0
    // - 0 - 10.
    expectBooks(before, 10);
    EXPECT_EQ(values.totalinvested, before.totalinvested);
}

TEST_F(DoubleUp, StopsTheCountUpWhereItStands)
{
    openBooks(1000, 0, 100000); // far below the payout control's 90 %
    // With the count-up on, Timerwincounter counts the win up in LABWIN instead of showing it at
    // once.
    values.wincounteron = 1;
    play(5, 1, {19, 19, 13, 21, 6}); // 50 on 20 paylines
    ASSERT_EQ(window->spinwin, 50);
    // A few idle steps start the count but do not finish it, so the caption kept here is a partial
    // count.
    fake.events.idle(20);
    const std::string counted = window->LABWIN.caption();

    fake.click(window->doublebutton);
    // This long idle would finish any count still running, yet the caption must stay at the stake
    // of 50.
    fake.events.idle(5000);

    EXPECT_EQ(window->LABWIN.caption(), "50") << "the stake, not the count";
    EXPECT_EQ(window->PANELBANK.caption(), std::to_string(values.bank));
    EXPECT_FALSE(window->Timerwincounter.enabled());
    EXPECT_NE(counted, "50") << "the count was still under way";
}

TEST_F(DoubleUp, ShowsTheBallWhereTheLastGambleLeftIt)
{
    openBooks(90, 0, 0);
    winTen();
    fake.click(window->doublebutton);
    ASSERT_TRUE(press(window->betblack, 8)); // rests on 8, red: BLACK loses
    ASSERT_FALSE(window->pandouble.visible());

    // A second win and a second DOUBLE UP: the newly opened panel should still show the ball at
    // place 8.
    winTen();
    fake.click(window->doublebutton);

    EXPECT_TRUE(window->pandouble.visible());
    EXPECT_EQ(ballShown(), 8);
    EXPECT_EQ(visibleBalls(), 1);
    // At the next press's first event run a ball must already be shown, never none. The hook then
    // removes itself so it looks only once.
    fake.events.atEventRun = [this](int) {
        EXPECT_NE(ballShown(), 0);
        fake.events.atEventRun = nullptr;
    };
    press(window->betred, 1);
    // A draw of place 1 is odd and moves on to 2, as 11 moves on to 12 in the feature test.
    EXPECT_EQ(ballShown(), 2);
}

// The feature's total is on offer to the DOUBLE UP that follows the feature's last game.
class FeatureTotal : public GambleTest {
protected:
    // Scripts the scatter game and fifteen blank free games, chooses 20 paylines, plays at 1
    // credit, then idles at most 100 times until freespins runs out.
    FeatureTotal()
    {
        openBooks(1000, 0, 100000); // far below the payout control's 90 %
        scriptStops({1, 15, 1, 9, 8}); // three scatters: 100 on 20 paylines at 1 credit
        for (int game = 2; game <= 16; ++game)
            scriptStops({2, 3, 2, 2, 2});
        fake.click(window->payline(5));
        fake.click(window->play(1));
        for (int i = 0; i < 100 && window->freespins > 0; ++i)
            fake.events.idle(5000);
    }
};

TEST_F(FeatureTotal, IsStakedByTheNextDoubleUp)
{
    ASSERT_EQ(window->lastfeaturewin, 100);
    // 1000 less the first game's stake of 20, plus the feature's total of 100, gives 1080.
    ASSERT_EQ(values.bank, 1080);
    const Books before = books();

    fake.click(window->doublebutton);

    // The whole total is staked: 1080 - 100 = 980, and lastfeaturewin drops to 0.
    EXPECT_EQ(window->atrisk, 100);
    EXPECT_EQ(window->lastfeaturewin, 0);
    EXPECT_EQ(values.bank, 980);
    EXPECT_EQ(window->risklab.caption(), "At Risk  100");

    ASSERT_TRUE(press(window->betred, 11)); // rests on 12: red
    fake.click(window->cancelbet);

    // Red wins and doubles the 100 to 200, which TAKE WIN returns to the bank. The gain of 100
    // goes to totalwon, so nothing is left out of the bank.
    EXPECT_EQ(values.bank, 980 + 200);
    EXPECT_EQ(values.totalwon, before.totalwon + 100);
    EXPECT_EQ(window->LABWIN.caption(), "200");
    expectBooks(before, 0);
}

TEST_F(FeatureTotal, LapsWhenAGameIsPlayedFirst)
{
    // Five paylines cost 5 and the scatters win 5, so the offer is this game's 5, not the
    // feature's 100: 1080 - 5 + 5 - 5 = 1075.
    play(2, 1, {14, 20, 1, 15, 9}); // five paylines: the scatters win the stake of 5
    fake.click(window->doublebutton);
    EXPECT_EQ(window->atrisk, 5);
    EXPECT_EQ(values.bank, 1080 - 5);
}

// A DOUBLE UP click made while the reels ran reaches the button where the BET press lets
// events run once more after the game, before it unlocks the buttons: the panel is then
// open, and BET, PLAY and COINS stay locked until the gamble ends.
TEST_F(DoubleUp, PressedAsTheGameEndsKeepsBetPlayAndCoinsLocked)
{
    openBooks(90, 0, 0);
    // Clicks DOUBLE UP at the first event run after the game stops, while the button is enabled,
    // then unhooks itself so it clicks only once.
    fake.events.atEventRun = [this](int) {
        if (!window->oneGameAtATime.gameRunning() && window->doublebutton.enabled()) {
            fake.events.atEventRun = nullptr;
            fake.click(window->doublebutton);
        }
    };
    winTen();
    ASSERT_TRUE(window->pandouble.visible());
    const Books before = books();

    // Checked with reachable rather than enabled: while the panel is open none of these buttons
    // may be reached.
    EXPECT_FALSE(platform::fake::reachable(window->COINSIN));
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(platform::fake::reachable(window->play(i))) << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(platform::fake::reachable(window->payline(i))) << i;

    // TAKE WIN returns the 10 at risk: the bank is 90 again and PLAY opens.
    ASSERT_TRUE(fake.click(window->cancelbet));
    EXPECT_TRUE(window->play(1).enabled());
    EXPECT_EQ(values.bank, 90);
    expectBooks(before, 0);
}

} // namespace
