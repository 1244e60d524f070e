#include "options_fixture.h"

#include <tuple>

// The options window chosen while a game runs, where the game lets events run: it opens
// once the game is booked, so that the record it saves and the statistics it shows hold
// the game whole, and the win it withdraws from DOUBLE UP is not offered again behind it.
namespace {

using machine::playerrec;

enum class Closing { OK, CloseBox };

bool optionsShown(const machine::zarno& main)
{
    return main.frmzarnooptions.loaded() && main.frmzarnooptions->visible();
}

class OptionsDuringAGame : public OptionsTest, public testing::WithParamInterface<std::tuple<int, Closing>> {};

TEST_P(OptionsDuringAGame, OpensOnceTheGameIsBooked)
{
    const auto [point, closing] = GetParam();
    store(1, ace);
    ASSERT_TRUE(start());
    fake.events.eventRunCost = 3;
    const int chooseAt = fake.events.eventRuns() + point;
    bool chosen = false;
    fake.events.atEventRun = [&](int run) {
        if (run == chooseAt) {
            chosen = fake.choose(window->mnuplayer);
            EXPECT_FALSE(optionsShown(*window)) << "not while the game runs";
        }
    };
    // Two scatters on ten paylines at one credit: 10 won.
    scriptStops({14, 20, 1, 15, 9});
    ASSERT_TRUE(fake.click(window->payline(3)));
    ASSERT_TRUE(fake.click(window->play(1)));
    fake.events.atEventRun = nullptr;
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(optionsShown(*window)) << "opened inside the game's handler";
    fake.events.idle(0);

    const playerrec played{"Ace", ace.gamesplayed + 1, ace.bank - 10 + 10, ace.totalwon + 10, ace.totalwagered + 10,
                           ace.totalinvested, ace.speed, ace.wincounteron};
    ASSERT_TRUE(optionsShown(*window));
    EXPECT_EQ(stored(1), played) << "saved as the window opened";
    EXPECT_TRUE(booksBalance(stored(1)));
    EXPECT_EQ(options().lbltotalwon.caption(), "Total Won                   " + std::to_string(played.totalwon));
    EXPECT_EQ(options().lblgames.caption(), "Games Played            " + std::to_string(played.gamesplayed));

    if (closing == Closing::OK) {
        ASSERT_TRUE(fake.click(options().btnokplayer));
    } else {
        ASSERT_TRUE(fake.close(options()));
    }
    fake.events.idle(5000);
    EXPECT_FALSE(window->doublebutton.enabled()) << "the win withdrawn stays withdrawn";
    EXPECT_FALSE(fake.click(window->doublebutton));
    EXPECT_EQ(working(), played);
    EXPECT_EQ(window->PANELBANK.caption(), std::to_string(played.bank));
}

// The points where a game without a feature lets events run: at its start, after its
// booking, after its win tune.
INSTANTIATE_TEST_SUITE_P(EveryPointOfTheGame, OptionsDuringAGame,
                         testing::Combine(testing::Values(1, 2, 3), testing::Values(Closing::OK, Closing::CloseBox)));

// During the free games the options window opens between two games, as soon as the
// running one is booked: it does not wait for the feature's end.
TEST_F(OptionsTest, ChosenDuringAFreeGameOpensWhenThatGameIsBooked)
{
    store(1, ace);
    ASSERT_TRUE(start());
    fake.events.eventRunCost = 3;
    playFeature();
    bool chosen = false;
    int playedWhenChosen = 0;
    fake.events.atEventRun = [&](int) {
        if (!chosen && window->oneGameAtATime.gameRunning() && window->freespinsplayed == 2) {
            chosen = fake.choose(window->mnuplayer);
            EXPECT_FALSE(optionsShown(*window)) << "not while the game runs";
            playedWhenChosen = window->freespinsplayed;
        }
    };
    for (int i = 0; i < 1000 && !optionsShown(*window); ++i)
        fake.events.idle(10);
    fake.events.atEventRun = nullptr;

    ASSERT_TRUE(chosen);
    ASSERT_TRUE(optionsShown(*window));
    EXPECT_EQ(window->freespinsplayed, playedWhenChosen + 1) << "opened when that game was booked";
    EXPECT_GT(window->freespins, 0) << "the feature goes on behind the window";
}

// The held opening acts from the event loop, not inside the game that booked it, and
// the free games play on behind the window it opens: the feature still books once,
// whole. Opened during the feature, the window counts the feature's game, so a record
// that counted no game before greets the player with no notice.
TEST_F(OptionsTest, AHeldOpeningActsWhileTheFreeGamesPlayOn)
{
    // No games counted; totals far below the payout control's 90 %, so the feature is
    // not voided.
    const playerrec one{"One", 0, 1000, 50000, 100000, 51000, 1, 1};
    const playerrec oneAfterTheFeature{"One", 1, 1000 - 20 + 100, 50100, 100020, 51000, 1, 1};
    store(1, one);
    ASSERT_TRUE(start());
    fake.events.eventRunCost = 3;
    playFeature();
    const std::size_t noticesBefore = fake.notices.shown().size();
    bool chosen = false;
    fake.events.atEventRun = [&](int) {
        if (!chosen && window->oneGameAtATime.gameRunning() && window->freespinsplayed == 2)
            chosen = fake.choose(window->mnuplayer);
    };
    int drawnWhenOpened = -1;
    for (int i = 0; i < 1000 && window->freespins > 0; ++i) {
        fake.events.idle(100);
        if (drawnWhenOpened < 0 && window->frmzarnooptions.loaded() && options().visible())
            drawnWhenOpened = fake.random.drawn();
    }
    fake.events.atEventRun = nullptr;

    ASSERT_TRUE(chosen);
    ASSERT_GE(drawnWhenOpened, 0) << "the window did not open";
    EXPECT_GE(fake.random.drawn() - drawnWhenOpened, 2 * 5) << "the free games stood still behind the window";
    EXPECT_TRUE(noticesSince(noticesBefore).empty());
    EXPECT_EQ(options().lblgames.caption(), "Games Played            1");
    ASSERT_EQ(window->freespins, 0);
    EXPECT_EQ(working(), oneAfterTheFeature);
    ASSERT_TRUE(fake.close(options()));
    EXPECT_EQ(stored(1), oneAfterTheFeature);
}

} // namespace
