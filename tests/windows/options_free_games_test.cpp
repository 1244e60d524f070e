#include "options_fixture.h"

// The free games go on behind the options window and book into whichever player is
// current when each game runs.
namespace {

using machine::playerrec;

TEST_F(OptionsTest, FreeGamesBehindTheWindowBookIntoThePlayerCurrentWhenEachRuns)
{
    // Won half of what was wagered, far below the payout control's 90 %.
    const playerrec amy{"Amy", 10, 1000, 50000, 100000, 51000, 1, 1};
    store(1, amy);
    store(2, bob);
    ASSERT_TRUE(start());
    // Three scatters trigger the feature (100 on 20 paylines at 1 credit); one free game
    // with two scatters (20, doubled to 40), then fourteen without a win.
    playFeature({14, 20, 1, 15, 9});
    ASSERT_EQ(window->freespins, 16);
    fake.events.idle(3000); // a few free games for Amy

    const std::int32_t amyWonBefore = values.totalwon;
    ASSERT_EQ(amyWonBefore, amy.totalwon + 140) << "the trigger's 100 and the free game's 40 booked as won";

    ASSERT_TRUE(open());
    EXPECT_EQ(stored(1).totalwon, amyWonBefore) << "saved as it stood when the window opened";
    ASSERT_TRUE(fake.click(options().machine(2)));
    EXPECT_EQ(working(), bob);
    for (int i = 0; i < 100 && window->freespins > 0; ++i)
        fake.events.idle(5000);
    ASSERT_EQ(window->freespins, 0) << "the feature ran to its end behind the window";
    ASSERT_TRUE(fake.close(options()));

    // Amy's games booked into Amy; the games after the switch, the last stake and the
    // feature's total credited at its end, into Bob.
    EXPECT_EQ(stored(1), (playerrec{"Amy", 10, 1000, amy.totalwon + 140, amy.totalwagered, amy.totalinvested, 1, 1}));
    EXPECT_EQ(stored(2), working()) << "the close box saved Bob";
    EXPECT_EQ(working(), (playerrec{"bob", bob.gamesplayed + 1, bob.bank - 20 + 140, bob.totalwon,
                                    bob.totalwagered + 20, bob.totalinvested, bob.speed, bob.wincounteron}));
    // No credit is lost or made: over both players, what the banks gained is what was
    // won over what was wagered.
    const playerrec a = stored(1), b = working();
    EXPECT_EQ(static_cast<std::int64_t>(a.bank) - amy.bank + b.bank - bob.bank,
              static_cast<std::int64_t>(a.totalwon) - amy.totalwon + b.totalwon - bob.totalwon
                  - (static_cast<std::int64_t>(a.totalwagered) - amy.totalwagered + b.totalwagered - bob.totalwagered));
}


// A click on a slot button reaches the options window wherever a running free game lets
// events run, between the game's booking and the return of its stake among them. The
// whole game books into one player: the switch takes effect when the game has ended.
TEST_F(OptionsTest, SlotSwitchDuringAFreeGameBooksThatGameWhollyIntoOnePlayer)
{
    const playerrec amy{"Amy", 10, 1000, 50000, 100000, 51000, 1, 1};
    const playerrec cat{"Cat", 0, 0, 0, 0, 0, 1, 1};
    store(1, amy);
    store(2, cat);
    ASSERT_TRUE(start());
    playFeature();
    ASSERT_EQ(window->freespins, 16);
    ASSERT_TRUE(open());

    // Every point where the next free game lets events run, one case each: a switch to
    // Cat there, and back to Amy between games. Amy's free games are all given back.
    for (int point = 1;; ++point) {
        SCOPED_TRACE(point);
        ASSERT_LT(point, 10);
        const playerrec before = working();
        const int gamesBefore = window->freespinsplayed;
        int runs = 0;
        bool clicked = false;
        fake.events.atEventRun = [&](int) {
            if (window->gameRunning && ++runs == point)
                clicked = fake.click(options().machine(2));
        };
        while (window->freespinsplayed == gamesBefore)
            fake.events.idle(100);
        fake.events.atEventRun = nullptr;
        if (!clicked)
            break;
        EXPECT_EQ(values.playername, "Cat") << "the switch was made";
        ASSERT_TRUE(fake.click(options().machine(1)));
        EXPECT_EQ(stored(2), cat);
        EXPECT_EQ(working().gamesplayed, before.gamesplayed);
        EXPECT_EQ(working().totalwagered, before.totalwagered);
        EXPECT_EQ(working().bank, before.bank);
    }
}

// The menu is usable where a game lets events run, so the options window can open while
// a game runs and the game's win is offered to DOUBLE UP after it opened. A switch to
// another player takes that offer away: the win is in the bank of the player left.
TEST_F(OptionsTest, AWinOfThePlayerLeftIsNotOfferedToTheNextPlayer)
{
    const playerrec cat{"Cat", 0, 0, 0, 0, 0, 1, 1};
    store(1, ace);
    store(2, cat);
    ASSERT_TRUE(start());
    fake.events.atEventRun = [this](int) {
        if (window->gameRunning && open())
            fake.events.atEventRun = nullptr;
    };
    // Two scatters on ten paylines at one credit: 10 won.
    scriptStops({14, 20, 1, 15, 9});
    ASSERT_TRUE(fake.click(window->payline(3)));
    ASSERT_TRUE(fake.click(window->play(1)));
    ASSERT_EQ(window->spinwin, 10);
    ASSERT_TRUE(options().visible()) << "opened while the game ran";

    ASSERT_TRUE(fake.click(options().machine(2)));
    ASSERT_TRUE(fake.click(options().btnokplayer));
    EXPECT_FALSE(window->doublebutton.enabled());
    EXPECT_FALSE(fake.click(window->doublebutton));
    EXPECT_EQ(working(), cat) << "nothing staked out of Cat's bank";
}

} // namespace
