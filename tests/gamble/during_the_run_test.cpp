/*
 * Checks what the player may do while the gamble's ball runs: the credit menu items and leaving
 * stay usable, the windows' items do not. Each test stakes a win of 10 with DOUBLE UP, keeps the
 * books from that point, and uses atPlace to act inside a chosen event run of the ball's run
 * before pressing a bet. The books are then checked against that copy.
 */
#include "gamble_fixture.h"

#include "machine/player_record.h"

namespace {

// What the player can do while the ball runs: the menu's credit items and leaving.
class DuringTheRun : public GambleTest {
protected:
    DuringTheRun()
    {
        openBooks(90, 0, 0);
        winTen();
        fake.click(window->doublebutton);
        before = books();
    }
    // Acts at the given place of the run (1: the first place shown), where the ball lets
    // pending events run.
    void atPlace(int place, std::function<void()> act)
    {
        // Event runs are counted from the program's start, so the place is added to the count
        // before the press; place 20 is the 20th run from now.
        const int point = fake.events.eventRuns() + place;
        fake.events.atEventRun = [point, act](int run) {
            if (run == point)
                act();
        };
    }
    Books before{};
};

TEST_F(DuringTheRun, TheCreditItemsAndExitAreUsableTheWindowsAreNot)
{
    bool looked = false;
    atPlace(20, [&] {
        looked = true;
        EXPECT_TRUE(window->mnuzerocredit.enabled());
        EXPECT_TRUE(window->mnuquickcredit.enabled());
        EXPECT_TRUE(window->mnuexit.enabled());
        EXPECT_FALSE(window->mnuplayer.enabled());
        EXPECT_FALSE(window->mnuptble.enabled());
    });
    press(window->betred, 4);
    EXPECT_TRUE(looked);
}

TEST_F(DuringTheRun, QuickCreditAddsToTheBankAndTakeWinAddsTheWinToThat)
{
    atPlace(30, [this] { fake.choose(window->mnuquickcredit); });
    press(window->betred, 4); // red: 20 at risk

    // Quick Credit in mid-run adds 5000 to the bank of 80, giving 5080. TAKE WIN then brings in
    // the 20 for 5100.
    EXPECT_EQ(values.bank, 5080);
    EXPECT_EQ(window->PANELBANK.caption(), "5080");
    fake.click(window->cancelbet);
    EXPECT_EQ(values.bank, 5100);
    EXPECT_EQ(values.totalinvested, before.totalinvested + 5000);
    expectBooks(before, 0);
}

TEST_F(DuringTheRun, ZeroCreditEmptiesTheBankButNotWhatIsAtRisk)
{
    atPlace(60, [this] { fake.choose(window->mnuzerocredit); });
    press(window->betblack, 2); // black: 20 at risk

    // Zero Credit takes the bank's 80 out of the bank and out of the invested 90, leaving 10
    // invested. The 20 at risk still comes back on TAKE WIN.
    EXPECT_EQ(values.bank, 0);
    fake.click(window->cancelbet);
    EXPECT_EQ(values.bank, 20);
    EXPECT_EQ(window->PANELBANK.caption(), "20");
    EXPECT_EQ(values.totalinvested, before.totalinvested - 80);
    expectBooks(before, 0);
}

TEST_F(DuringTheRun, ZeroCreditBeforeALossLeavesTheBankEmpty)
{
    atPlace(3, [this] { fake.choose(window->mnuzerocredit); });
    press(window->betblack, 4); // red: lost

    // The stake of 10 was outside the bank when it emptied and is lost, so the books stay short by
    // it.
    EXPECT_EQ(values.bank, 0);
    EXPECT_EQ(window->PANELBANK.caption(), "0");
    expectBooks(before, 10);
}

enum class Way { CloseBox, ExitItem };

class LeavingDuringTheRun : public DuringTheRun, public testing::WithParamInterface<Way> {};

TEST_P(LeavingDuringTheRun, SavesTheBankWithoutTheAmountAtRisk)
{
    // The window's close request and the exit item arrive as events of the loop.
    atPlace(40, [this] {
        // Posted rather than called, so the leave is handled as a later event of the loop while
        // the run is still going.
        fake.events.post([this] {
            if (GetParam() == Way::CloseBox)
                window->onQueryUnload();
            else
                window->mnuexit.onClick();
        });
    });

    EXPECT_FALSE(press(window->betred, 4)) << "the program ended inside the run";

    EXPECT_TRUE(fake.events.ended());
    const machine::playerrec saved = machine::decodePlayerRecord(fileBytes("zarno1.dat"));
    // The saved bank is 80: the 10 at risk is not added back.
    EXPECT_EQ(saved.bank, 80);
    EXPECT_EQ(saved.totalwon, before.totalwon);
    EXPECT_EQ(saved.totalwagered, before.totalwagered);
    EXPECT_EQ(saved.gamesplayed, before.gamesplayed);
    EXPECT_EQ(saved.bank - saved.totalinvested, saved.totalwon - saved.totalwagered - 10) << "the stake is lost";
}

INSTANTIATE_TEST_SUITE_P(BothWays, LeavingDuringTheRun, testing::Values(Way::CloseBox, Way::ExitItem),
                         [](const testing::TestParamInfo<Way>& way) {
                             return way.param == Way::CloseBox ? "CloseBox" : "ExitItem";
                         });

} // namespace
