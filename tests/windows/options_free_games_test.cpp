#include "options_fixture.h"

// The free games go on behind the options window and book into whichever player is
// current when each game runs.
namespace {

using machine::playerrec;

float drawFor(int stop)
{
    return (static_cast<float>(stop) - 0.5f) / 22.0f;
}

TEST_F(OptionsTest, FreeGamesBehindTheWindowBookIntoThePlayerCurrentWhenEachRuns)
{
    // Won half of what was wagered, far below the payout control's 90 %.
    const playerrec amy{"Amy", 10, 1000, 50000, 100000, 51000, 1, 1};
    store(1, amy);
    store(2, bob);
    ASSERT_TRUE(start());
    // Three scatters trigger the feature (100 on 20 paylines at 1 credit); one free game
    // with two scatters (20, doubled to 40), then fourteen without a win.
    for (const auto& stops : std::vector<std::vector<int>>{{1, 15, 1, 9, 8}, {14, 20, 1, 15, 9}})
        for (const int stop : stops)
            fake.random.script(drawFor(stop));
    for (int game = 0; game < 14; ++game)
        for (const int stop : {2, 3, 2, 2, 2})
            fake.random.script(drawFor(stop));
    ASSERT_TRUE(fake.click(window->payline(5)));
    ASSERT_TRUE(fake.click(window->play(1)));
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

} // namespace
