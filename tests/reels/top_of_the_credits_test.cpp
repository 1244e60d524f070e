#include "machine/credit_limits.h"
#include "machine/machine_fixture.h"
#include "machine/player_record.h"
#include "reels/game_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

// At the top of the credits no game starts that the record could not take whole: its
// game counted, its stake wagered and the most one game pays won. PLAY and BET are then
// refused with the limit notice and nothing changes; a free game that could not fit
// ends its feature there, as leaving would. No game ever ends the program by overflow.
namespace {

constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Pays = machine::MostOneGamePays;
const std::string LimitNotice =
    "Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take long !!!)";

// A game without a win.
const std::vector<int> NoWin{2, 3, 2, 2, 2};

class TopOfTheCredits : public GameTest {
protected:
    // Books that balance but for a running feature's total, which is won and not yet in
    // the bank.
    void openBooks(std::int64_t bank, std::int64_t totalwon, std::int64_t totalwagered, std::int64_t gamesplayed,
                   std::int64_t featurewin = 0)
    {
        values.bank = static_cast<std::int32_t>(bank);
        values.totalwon = static_cast<std::int32_t>(totalwon);
        values.totalwagered = static_cast<std::int32_t>(totalwagered);
        values.gamesplayed = static_cast<std::int32_t>(gamesplayed);
        values.totalinvested = static_cast<std::int32_t>(bank + featurewin - totalwon + totalwagered);
        window->featurewin = static_cast<std::int32_t>(featurewin);
    }
    bool booksBalance() const
    {
        return std::int64_t{values.bank} + window->featurewin - values.totalinvested
            == std::int64_t{values.totalwon} - values.totalwagered;
    }
    // Leaves by the exit item: the record saved holds the working values, a feature still
    // running ended as leaving ends it (its total credited, its stake of 20 booked once),
    // and its books balance.
    void expectExitSavesBalancedBooks()
    {
        const machine::WorkingValues settled = values;
        const std::int32_t pending = window->featurewin;
        EXPECT_FALSE(fake.choose(window->mnuexit));
        const machine::playerrec saved = machine::decodePlayerRecord(::fileBytes(fake, "zarno1.dat"));
        EXPECT_EQ(std::int64_t{saved.bank} - saved.totalinvested, std::int64_t{saved.totalwon} - saved.totalwagered);
        EXPECT_EQ(saved.totalwon, settled.totalwon);
        EXPECT_EQ(std::int64_t{saved.bank}, std::int64_t{settled.bank} + pending - (pending > 0 ? 20 : 0));
    }
    int limitNotices() const
    {
        int shown = 0;
        for (const auto& notice : fake.notices.shown())
            shown += notice.text == LimitNotice ? 1 : 0;
        return shown;
    }
};

struct GameEdge {
    const char* name;
    std::int64_t bank, totalwon, totalwagered, gamesplayed;
    bool plays;
};

class GameAtTheTop : public TopOfTheCredits, public testing::WithParamInterface<GameEdge> {};

// 20 lines at 20 credits: the largest stake, 400.
TEST_P(GameAtTheTop, StartsOnlyWhereTheRecordCanTakeTheMostItPays)
{
    const GameEdge edge = GetParam();
    openBooks(edge.bank, edge.totalwon, edge.totalwagered, edge.gamesplayed);
    scriptStops(NoWin);

    ASSERT_TRUE(fake.click(window->payline(5)));
    ASSERT_TRUE(fake.click(window->play(6)));

    EXPECT_FALSE(fake.events.ended());
    EXPECT_TRUE(booksBalance());
    if (edge.plays) {
        EXPECT_EQ(fake.random.drawn(), 5);
        EXPECT_EQ(values.bank, edge.bank - 400);
        EXPECT_EQ(values.totalwagered, edge.totalwagered + 400);
        EXPECT_EQ(values.gamesplayed, edge.gamesplayed + 1);
        EXPECT_EQ(limitNotices(), 0);
    } else {
        EXPECT_EQ(fake.random.drawn(), 0) << "a game started";
        EXPECT_EQ(window->linesplayed, 1) << "PLAY chose its lines";
        EXPECT_EQ(values.bank, edge.bank);
        EXPECT_EQ(values.totalwon, edge.totalwon);
        EXPECT_EQ(values.totalwagered, edge.totalwagered);
        EXPECT_EQ(values.gamesplayed, edge.gamesplayed);
        EXPECT_EQ(limitNotices(), 2) << "PLAY and BET each tell the player";
        EXPECT_TRUE(window->play(6).enabled()) << "play goes on";
    }
    expectExitSavesBalancedBooks();
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, GameAtTheTop,
    testing::Values(GameEdge{"BankOneBelow", Most - Pays - 1, 0, 0, 0, true},
                    GameEdge{"BankAtTheBound", Most - Pays, 0, 0, 0, true},
                    GameEdge{"BankOneAbove", Most - Pays + 1, 0, 0, 0, false},
                    GameEdge{"TotalWonAtTheBound", 1000, Most - Pays, 2 * Most / 3, 9, true},
                    GameEdge{"TotalWonOneAbove", 1000, Most - Pays + 1, 2 * Most / 3, 9, false},
                    GameEdge{"TotalWageredAtTheBound", 1000, Most / 2, Most - 400, 9, true},
                    GameEdge{"TotalWageredOneAbove", 1000, Most / 2, Most - 399, 9, false},
                    GameEdge{"GamesPlayedAtTheBound", 1000, 0, 0, Most - 1, true},
                    GameEdge{"GamesPlayedAtTheTop", 1000, 0, 0, Most, false}),
    [](const testing::TestParamInfo<GameEdge>& edge) { return std::string(edge.param.name); });

// A feature between two games (20 lines at 1 credit, five games played, 5000 won so
// far): the next game, from the timer or from TAKE WIN, starts only where the bank can
// take the total so far and the most one game pays, and the total won that most too.
struct FreeGameEdge {
    const char* name;
    std::int64_t bank, totalwon;
    bool byTakeWin;
    bool plays;
};

class FreeGameAtTheTop : public TopOfTheCredits, public testing::WithParamInterface<FreeGameEdge> {};

constexpr std::int64_t SoFar = 5000;

TEST_P(FreeGameAtTheTop, StartsOnlyWhereTheRecordCanTakeTheMostItPaysOrTheFeatureEndsThere)
{
    const FreeGameEdge edge = GetParam();
    ASSERT_TRUE(fake.click(window->payline(5)));
    window->betperline = 1;
    window->freespins = 16;
    window->freespinsplayed = 5;
    for (platform::Command3D& button : window->play)
        button.setVisible(false);
    window->takewin.setVisible(true);
    window->takewin.setEnabled(true);
    openBooks(edge.bank, edge.totalwon, 1000, 10, SoFar);
    scriptStops(NoWin);

    if (edge.byTakeWin) {
        ASSERT_TRUE(fake.click(window->takewin));
    } else {
        window->Timerrespin.setInterval(10);
        window->Timerrespin.setEnabled(true);
        fake.events.idle(20);
    }

    EXPECT_FALSE(fake.events.ended());
    EXPECT_TRUE(booksBalance());
    if (edge.plays) {
        EXPECT_EQ(fake.random.drawn(), 5);
        EXPECT_EQ(window->freespinsplayed, 6);
        EXPECT_EQ(values.bank, edge.bank) << "the free game's stake given back";
        EXPECT_EQ(values.gamesplayed, 10);
        EXPECT_EQ(limitNotices(), 0);
        expectExitSavesBalancedBooks();
        return;
    }
    // Ended as its last game ends it: the total credited, one stake booked.
    EXPECT_EQ(fake.random.drawn(), 0) << "a free game started";
    EXPECT_EQ(window->freespins, 0);
    EXPECT_EQ(window->featurewin, 0);
    EXPECT_EQ(window->lastfeaturewin, SoFar);
    EXPECT_EQ(values.bank, edge.bank - 20 + SoFar);
    EXPECT_EQ(values.totalwon, edge.totalwon);
    EXPECT_EQ(values.totalwagered, 1000 + 20);
    EXPECT_EQ(values.gamesplayed, 11);
    EXPECT_EQ(window->LABWIN.caption(), std::to_string(SoFar));
    EXPECT_EQ(window->PANELBANK.caption(), std::to_string(values.bank));
    EXPECT_FALSE(window->takewin.visible());
    EXPECT_TRUE(window->play(1).visible());
    EXPECT_FALSE(window->Timerrespin.enabled());
    EXPECT_FALSE(window->Timerwincounter.enabled());
    EXPECT_EQ(limitNotices(), 1);
    fake.events.idle(10000);
    EXPECT_EQ(fake.random.drawn(), 0) << "a game followed the feature's end";
    expectExitSavesBalancedBooks();
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, FreeGameAtTheTop,
    testing::Values(FreeGameEdge{"BankOneBelow", Most - Pays - SoFar - 1, SoFar, false, true},
                    FreeGameEdge{"BankAtTheBound", Most - Pays - SoFar, SoFar, false, true},
                    FreeGameEdge{"BankOneAbove", Most - Pays - SoFar + 1, SoFar, false, false},
                    FreeGameEdge{"TotalWonAtTheBound", 1000, Most - Pays, false, true},
                    FreeGameEdge{"TotalWonOneAbove", 1000, Most - Pays + 1, false, false},
                    FreeGameEdge{"BankAtTheBoundByTakeWin", Most - Pays - SoFar, SoFar, true, true},
                    FreeGameEdge{"BankOneAboveByTakeWin", Most - Pays - SoFar + 1, SoFar, true, false}),
    [](const testing::TestParamInfo<FreeGameEdge>& edge) { return std::string(edge.param.name); });

} // namespace
