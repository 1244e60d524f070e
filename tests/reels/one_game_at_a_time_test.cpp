#include "game_fixture.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>

// Quick fingers on TAKE WIN during the free games: whatever the moment of a press, every
// game is played once, after the one before has been booked, and its win enters the
// feature's total once.
namespace {

const std::vector<int> ThreeScatters{1, 15, 1, 9, 8}; // scatters pay 5 x stake
const std::vector<int> TwoScatters{14, 20, 1, 15, 9};  // scatters pay 1 x stake, no line
const std::vector<int> JacksAndScatters{1, 5, 10, 6, 6}; // on payline 1: 10 per credit, scatters 1 x stake
const std::vector<int> NoWin{2, 3, 2, 2, 2};

// One scripted game and what it pays at the stake of the feature, doubled in a free game.
struct ScriptedGame {
    std::vector<int> stops;
    std::int32_t win;
};

// Tells each step of the feature: its caption of games left changes at every game's end.
class FeatureSteps : public platform::ControlView {
public:
    explicit FeatureSteps(std::function<void()> step) : step_(std::move(step)) {}
    void changed(platform::Property property) override
    {
        if (property == platform::Property::Caption)
            step_();
    }

private:
    std::function<void()> step_;
};

class OneGameAtATime : public GameTest {
protected:
    OneGameAtATime()
    {
        // Far below the payout control's 90 %, and books that agree: what the player
        // has more than put in is what the games gave more than they took.
        values.bank = 1000;
        values.totalinvested = 101000;
        values.totalwagered = 100000;
        values.totalwon = 0;
        values.wincounteron = 1;

        window->spinsleft.attach(&steps);
        // No count-up and no wait for the next free game may act inside a game.
        for (platform::Timer* timer : {&window->Timerwincounter, &window->Timerrespin}) {
            timer->onTimer = [this, timer, handler = timer->onTimer] {
                if (inGame())
                    faults.push_back(timer->name() + " ticked inside a game");
                handler();
            };
        }
    }

    // Plays the feature: the triggering game at these lines and 1 credit, then the free
    // games, until the feature has ended; then sits idle a while, so that any game
    // started afterwards would show.
    void playFeature(int playButton, const ScriptedGame& trigger, const std::vector<ScriptedGame>& freeGames)
    {
        scriptStops(trigger.stops);
        expectedTotal = trigger.win;
        for (const ScriptedGame& game : freeGames) {
            scriptStops(game.stops);
            expectedTotal += game.win;
        }
        stake = playButton == 1 ? 1 : 20;
        ASSERT_TRUE(fake.click(window->payline(playButton)));
        ASSERT_TRUE(fake.click(window->play(1)));
        for (int i = 0; i < 100000 && window->freespins > 0; ++i) {
            pressTakeWinIfDue();
            const std::int64_t untilPress = nextPress ? *nextPress - fake.events.now() : 50;
            fake.events.idle(std::clamp<std::int64_t>(untilPress, 1, 50));
        }
        fake.events.idle(30000);
    }

    // The feature booked as one game: one stake, and the sum of its games' wins credited.
    void expectBookedAsOneGame()
    {
        EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
        EXPECT_EQ(window->freespins, 0);
        EXPECT_EQ(fake.random.left(), 0u) << "every scripted game played";
        EXPECT_EQ(featureSteps, 16) << "sixteen games, each ended once";
        EXPECT_EQ(window->lastfeaturewin, expectedTotal);
        EXPECT_EQ(window->LABWIN.caption(), std::to_string(expectedTotal));
        EXPECT_EQ(values.gamesplayed, 1);
        EXPECT_EQ(values.totalwagered, 100000 + stake);
        EXPECT_EQ(values.totalwon, expectedTotal);
        EXPECT_EQ(values.bank, 1000 - stake + expectedTotal);
        EXPECT_EQ(window->PANELBANK.caption(), std::to_string(values.bank));
        EXPECT_EQ(values.bank - values.totalinvested, values.totalwon - values.totalwagered);
    }

    // A click on TAKE WIN reaches the machine when the program sits idle or, while a
    // handler holds the thread, at its next run of pending events.
    void pressTakeWinIfDue()
    {
        while (nextPress && fake.events.now() >= *nextPress) {
            nextPress = nextPressTime ? nextPressTime() : std::nullopt;
            fake.click(window->takewin);
        }
    }

    // A game is running from its first draw until its feature step.
    bool inGame() const { return fake.random.drawn() > 5 * featureSteps; }

    int featureSteps = 0;
    std::vector<std::string> faults;
    FeatureSteps steps{[this] {
        ++featureSteps;
        if (fake.random.drawn() != 5 * featureSteps)
            faults.push_back("game " + std::to_string(featureSteps) + " ended after "
                             + std::to_string(fake.random.drawn()) + " draws: a game ran inside another");
    }};
    std::optional<std::int64_t> takewinShownAt;
    std::optional<std::int64_t> nextPress;
    std::function<std::optional<std::int64_t>()> nextPressTime;
    std::int32_t expectedTotal = 0;
    std::int32_t stake = 0;
};

// One payline at 1 credit, speed 10: the trigger pays 5, the second game nothing, the
// third 11 doubled; TAKE WIN pressed while the wait for the second game runs, so that
// this wait falls due during TAKE WIN's own second.
TEST_F(OneGameAtATime, TakeWinThreeQuartersOfASecondAfterItShowsLosesNoWin)
{
    values.speed = 10;
    fake.events.eventRunCost = 10;
    fake.events.atEventRun = [this](int) {
        if (!takewinShownAt && window->takewin.visible()) {
            takewinShownAt = fake.events.now();
            nextPress = *takewinShownAt + 750;
        }
        pressTakeWinIfDue();
    };
    std::vector<ScriptedGame> freeGames{{NoWin, 0}, {JacksAndScatters, 22}};
    freeGames.insert(freeGames.end(), 13, {NoWin, 0});

    playFeature(1, {ThreeScatters, 5}, freeGames);

    expectBookedAsOneGame();
    EXPECT_EQ(values.bank, 1026);
}

// Many features, each with its own lines, speed, win counter, games and cost of an event
// run, and TAKE WIN pressed at random moments: during reel scrolls, counts, waits and
// runs of pending events.
class TakeWinAtRandomMoments : public OneGameAtATime, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(TakeWinAtRandomMoments, LosesNoWin)
{
    const std::uint32_t seed = GetParam();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };

    const bool onePayline = pick(0, 1) == 1;
    const std::int16_t speeds[] = {1, 2, 4, 8, 10};
    values.speed = speeds[pick(0, 4)];
    values.wincounteron = static_cast<std::int16_t>(pick(0, 1));
    // What each game pays at 1 payline or at 20, in a free game.
    const std::vector<ScriptedGame> outcomes = onePayline
        ? std::vector<ScriptedGame>{{NoWin, 0}, {TwoScatters, 2}, {JacksAndScatters, 22}}
        : std::vector<ScriptedGame>{{NoWin, 0}, {TwoScatters, 40}};
    std::vector<ScriptedGame> freeGames;
    for (int i = 0; i < 15; ++i)
        freeGames.push_back(outcomes[static_cast<std::size_t>(pick(0, static_cast<int>(outcomes.size()) - 1))]);
    // A burst of presses, some closer together than TAKE WIN's own second.
    const int longestGap = pick(50, 1200);
    int pressesLeft = pick(20, 150);
    nextPressTime = [this, &pick, longestGap, &pressesLeft]() -> std::optional<std::int64_t> {
        if (--pressesLeft < 0)
            return std::nullopt;
        return fake.events.now() + pick(1, longestGap);
    };
    nextPress = nextPressTime();
    fake.events.atEventRun = [this, &pick](int) {
        fake.events.eventRunCost = pick(0, 12);
        pressTakeWinIfDue();
    };

    playFeature(onePayline ? 1 : 5, {ThreeScatters, onePayline ? 5 : 100}, freeGames);

    expectBookedAsOneGame();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TakeWinAtRandomMoments, testing::Range(1u, 201u));

} // namespace
