#include "options_fixture.h"

#include <optional>

// The free games go on behind the options window. A player switch clicked during the
// feature waits for its end, so that the whole feature books into the player it started
// with.
namespace {

using machine::playerrec;

// Amy's feature: three scatters pay 100 on 20 paylines at 1 credit, then fifteen free
// games without a win.
const playerrec amy{"Amy", 10, 1000, 50000, 100000, 51000, 1, 1}; // half returned, far below the payout control's 90 %
const playerrec amyAfterTheFeature{"Amy", 11, 1000 - 20 + 100, 50100, 100020, 51000, 1, 1};
const playerrec cat{"Cat", 0, 0, 0, 0, 0, 1, 1};

enum class Closing { None, OK, CloseBox };
std::string closingName(const testing::TestParamInfo<Closing>& closing)
{
    constexpr const char* names[] = {"WindowLeftOpen", "WindowClosedWithOK", "WindowClosedByItsCloseBox"};
    return names[static_cast<int>(closing.param)];
}

class SwitchDuringTheFeature : public OptionsTest, public testing::WithParamInterface<Closing> {};
class SavedDuringTheFeature : public OptionsTest, public testing::WithParamInterface<Closing> {};

// For a player switch the whole feature counts as one game: its games and the total
// credited at its end book into the player it started with, and the switch clicked
// during it is made once its end is booked, whether or not the window is still open.
TEST_P(SwitchDuringTheFeature, IsMadeOnceItsEndIsBooked)
{
    store(1, amy);
    store(2, bob);
    ASSERT_TRUE(start());
    playFeature();
    ASSERT_EQ(window->freespins, 16);
    ASSERT_TRUE(open());

    ASSERT_TRUE(fake.click(options().machine(2)));
    EXPECT_EQ(values.playername, "Amy") << "the switch waits";
    if (GetParam() == Closing::OK) {
        ASSERT_TRUE(fake.click(options().btnokplayer));
    } else if (GetParam() == Closing::CloseBox) {
        ASSERT_TRUE(fake.close(options()));
    }
    for (int i = 0; i < 100 && window->freespins > 0; ++i) {
        EXPECT_EQ(values.playername, "Amy");
        fake.events.idle(1000);
    }
    ASSERT_EQ(window->freespins, 0) << "the feature ran to its end";

    EXPECT_EQ(stored(1), amyAfterTheFeature) << "saved by the switch";
    EXPECT_TRUE(booksBalance(stored(1)));
    EXPECT_EQ(working(), bob);
    EXPECT_EQ(window->caption(), "Current Player       BOB");
    EXPECT_EQ(window->PANELBANK.caption(), "40");
    EXPECT_FALSE(window->doublebutton.enabled()) << "Amy's total is not offered to Bob";
    EXPECT_EQ(window->frmzarnooptions.loaded() && options().visible(), GetParam() == Closing::None);
    if (GetParam() == Closing::None) {
        ASSERT_TRUE(fake.close(options()));
    }
    EXPECT_FALSE(fake.click(window->doublebutton));
    EXPECT_EQ(stored(2), bob);
    EXPECT_TRUE(booksBalance(stored(2)));
}

INSTANTIATE_TEST_SUITE_P(WindowOpenOrClosed, SwitchDuringTheFeature,
                         testing::Values(Closing::None, Closing::OK, Closing::CloseBox), closingName);

// Every record the options window saves during a feature is the one leaving would save
// then: the feature ended with what it has booked (here the 100 of its start, one stake),
// so that the file balances whatever ends the program next. The feature itself goes on
// behind the window and books once, at its end.
TEST_P(SavedDuringTheFeature, AsEndedWithWhatItHasBookedAndBooksOnceAtItsEnd)
{
    store(1, amy);
    ASSERT_TRUE(start());
    playFeature();
    ASSERT_EQ(window->freespins, 16);
    ASSERT_TRUE(open());
    EXPECT_EQ(stored(1), amyAfterTheFeature) << "saved as the window opened";

    if (GetParam() == Closing::OK) {
        ASSERT_TRUE(fake.click(options().btnokplayer));
    } else if (GetParam() == Closing::CloseBox) {
        ASSERT_TRUE(fake.close(options()));
    }
    EXPECT_EQ(stored(1), amyAfterTheFeature) << "saved as the window closed";
    EXPECT_GT(window->freespins, 0) << "the feature goes on";

    for (int i = 0; i < 100 && window->freespins > 0; ++i)
        fake.events.idle(1000);
    ASSERT_EQ(window->freespins, 0) << "the feature ran to its end";
    EXPECT_EQ(working(), amyAfterTheFeature) << "its total credited once";
    EXPECT_EQ(window->PANELBANK.caption(), std::to_string(amyAfterTheFeature.bank));
    EXPECT_FALSE(fake.choose(window->mnuexit));
    EXPECT_EQ(stored(1), amyAfterTheFeature);
}

INSTANTIATE_TEST_SUITE_P(WindowOpenOrClosed, SavedDuringTheFeature,
                         testing::Values(Closing::None, Closing::OK, Closing::CloseBox), closingName);

// What the window shows of a player: the six statistics and the current player's line.
std::vector<std::string> statisticsShown(windows::frmzarnooptions& window)
{
    return {window.lblcurrentplayer.caption(), window.lblgames.caption(),    window.lblwager.caption(),
            window.lbltotalwon.caption(),      window.lblwinlose.caption(),  window.lblreturned.caption(),
            window.lblinvested.caption()};
}

// Opened during a feature, the window shows the record it saves, the feature counted as
// ended with what it has booked: exactly what a new start on that record shows between
// games. The working values then hold the feature's wins in the total won but not yet
// its total in the bank, and its games' stakes given back.
TEST_F(OptionsTest, OpenedDuringAFeatureShowsTheRecordItSaves)
{
    const playerrec dan{"Dan", 1000, 10000, 50000, 100000, 60000, 1, 1};
    store(1, dan);
    ASSERT_TRUE(start());
    // The first free game pays 40 on 20 paylines at 1 credit, doubled.
    playFeature({2, 1, 21, 1, 1});
    for (int i = 0; i < 100 && window->freespinsplayed < 2; ++i)
        fake.events.idle(100);
    ASSERT_EQ(window->featurewin, 180) << "two games of the feature played";
    ASSERT_GT(window->freespins, 0) << "the feature goes on";

    ASSERT_TRUE(open());

    const playerrec saved = stored(1);
    EXPECT_EQ(saved, (playerrec{"Dan", 1001, 10160, 50180, 100020, 60000, 1, 1}));
    EXPECT_TRUE(booksBalance(saved));
    EXPECT_EQ(options().lblwinlose.caption(), "Winning/Losing           -49840");
    StartedWith anew(saved);
    ASSERT_TRUE(anew.fake.choose(anew.main->mnuplayer));
    EXPECT_EQ(statisticsShown(options()), statisticsShown(anew.options()));
}

// During a feature the player has played its game, for the activation and for a name
// entered while the feature runs, even where the record counted no game before. (Play
// never makes such a record: the payout control takes back a first game's feature.
// A file may hold one all the same.)
TEST_F(OptionsTest, DuringAFeatureThePlayerHasPlayedAGame)
{
    store(1, playerrec{"Eve", 0, 1000, 0, 100000, 101000, 1, 1});
    ASSERT_TRUE(start());
    playFeature();
    ASSERT_EQ(window->freespins, 16);
    ASSERT_EQ(values.gamesplayed, 0) << "the working values hold the feature's game given back";
    const std::size_t noticesBefore = fake.notices.shown().size();

    ASSERT_TRUE(open());
    ASSERT_TRUE(type("Eva\r"));

    EXPECT_TRUE(noticesSince(noticesBefore).empty()) << "no notice of a player without games";
    EXPECT_EQ(options().lblgames.caption(), "Games Played            1");
    EXPECT_EQ(options().player1.text(), "Eva") << "a player with games keeps the typed name";
}

// A run-time error ends the program without a save: the record the window saved as it
// opened, before it failed to read another slot, is what the player keeps.
TEST_F(OptionsTest, AnActivationDuringTheFeatureThatCannotReadASlotLeavesARecordThatBalances)
{
    store(1, amy);
    ASSERT_TRUE(start());
    playFeature();
    makeUnusable(4);

    EXPECT_FALSE(open());

    EXPECT_TRUE(fake.events.ended());
    EXPECT_EQ(stored(1), amyAfterTheFeature);
    EXPECT_TRUE(booksBalance(stored(1)));
}

// From a run-time error on nothing runs but its end: behind its box the free games stand
// still, the switch held for the feature's end never acts and no file is written; the
// box's OK ends the program.
TEST_F(OptionsTest, BehindARunTimeErrorsBoxNothingPlaysSwitchesOrSaves)
{
    store(1, amy);
    store(2, bob);
    ASSERT_TRUE(start());
    fake.events.eventRunCost = 3;
    playFeature();
    ASSERT_TRUE(open());
    ASSERT_TRUE(fake.click(options().machine(2)));
    ASSERT_TRUE(fake.click(options().btnokplayer));
    makeUnusable(4);
    const platform::Bytes slot1 = fileBytes(fileOf(1));
    const std::size_t noticesBefore = fake.notices.shown().size();
    int drawnAtTheBox = -1;
    int drawnBehindTheBox = -1;
    fake.notices.whileOpen = [&](const Notice& notice) {
        if (notice.icon != platform::Notices::Icon::Critical)
            return;
        drawnAtTheBox = fake.random.drawn();
        fake.events.idle(60000);
        drawnBehindTheBox = fake.random.drawn() - drawnAtTheBox;
    };

    EXPECT_FALSE(open());

    EXPECT_TRUE(fake.events.ended());
    EXPECT_EQ(fake.events.status(), platform::EventLoop::FailedEnd);
    ASSERT_GE(drawnAtTheBox, 0) << "no run-time error's box";
    EXPECT_EQ(drawnBehindTheBox, 0) << "free games played behind the box";
    EXPECT_EQ(values.playername, "Amy") << "the held switch acted";
    EXPECT_EQ(fileBytes(fileOf(1)), slot1);
    EXPECT_EQ(stored(2), bob);
    ASSERT_EQ(noticesSince(noticesBefore).size(), 1u) << "the box is the last thing shown";
    EXPECT_EQ(noticesSince(noticesBefore)[0].icon, platform::Notices::Icon::Critical);
}

// A click on a slot button reaches the options window wherever the feature lets events
// run: between games, and inside a game between its booking and the return of its
// stake. From every such point the switch waits for the feature's end.
TEST(SlotSwitchDuringAFeature, FromEveryPointWaitsForTheFeaturesEnd)
{
    for (int point = 1; point <= 12; ++point) {
        SCOPED_TRACE("event run " + std::to_string(point));
        StartedWith m(amy);
        writeFile(m.fake, "zarno2.dat", machine::encodePlayerRecord(cat));
        m.fake.events.eventRunCost = 3;
        m.scriptStops({1, 15, 1, 9, 8});
        for (int game = 2; game <= 16; ++game)
            m.scriptStops({2, 3, 2, 2, 2});
        ASSERT_TRUE(m.fake.click(m.main->payline(5)));
        ASSERT_TRUE(m.fake.click(m.main->play(1)));
        ASSERT_TRUE(m.fake.choose(m.main->mnuplayer));
        const int clickAt = m.fake.events.eventRuns() + point;
        bool clicked = false;
        m.fake.events.atEventRun = [&](int run) {
            if (run == clickAt)
                clicked = m.fake.click(m.options().machine(2));
        };
        for (int i = 0; i < 100 && m.main->freespins > 0; ++i) {
            EXPECT_EQ(m.values.playername, "Amy");
            m.fake.events.idle(1000);
        }
        m.fake.events.atEventRun = nullptr;
        ASSERT_TRUE(clicked);
        ASSERT_EQ(m.main->freespins, 0);

        EXPECT_EQ(m.stored("zarno1.dat"), amyAfterTheFeature);
        EXPECT_EQ(m.values.playername, "Cat");
        ASSERT_TRUE(m.fake.close(m.options()));
        EXPECT_EQ(m.stored("zarno2.dat"), (playerrec{"Cat", 0, 0, 0, 0, 0, 1, 1}));
    }
}

// The options window chosen while a game runs opens once the game is booked, and takes
// the win on offer away; so does a switch to another player: the win is in the bank of
// the player left.
TEST_F(OptionsTest, AWinOfThePlayerLeftIsNotOfferedToTheNextPlayer)
{
    store(1, ace);
    store(2, cat);
    ASSERT_TRUE(start());
    fake.events.atEventRun = [this](int) {
        if (window->oneGameAtATime.gameRunning() && open())
            fake.events.atEventRun = nullptr;
    };
    // Two scatters on ten paylines at one credit: 10 won.
    scriptStops({14, 20, 1, 15, 9});
    ASSERT_TRUE(fake.click(window->payline(3)));
    ASSERT_TRUE(fake.click(window->play(1)));
    ASSERT_EQ(window->spinwin, 10);
    ASSERT_FALSE(window->frmzarnooptions.loaded()) << "opened inside the game's handler";
    fake.events.idle(0);
    ASSERT_TRUE(options().visible()) << "opened once the game was booked";

    ASSERT_TRUE(fake.click(options().machine(2)));
    ASSERT_TRUE(fake.click(options().btnokplayer));
    EXPECT_FALSE(window->doublebutton.enabled());
    EXPECT_FALSE(fake.click(window->doublebutton));
    EXPECT_EQ(working(), cat) << "nothing staked out of Cat's bank";
}

// A switch held for a feature's end meets a DOUBLE UP press on the feature's total,
// which a click can make wherever events run: inside the last free game, between its
// booking and the release of what was held, or queued on the event loop ahead of the
// posted switch. The switch never acts while the gamble's panel is open: the total and
// whatever the gamble makes of it book into the player who won them, and the switch
// follows the gamble's end.
namespace switch_behind_the_gamble {

const playerrec ann{"Ann", 50, 1000, 0, 100000, 101000, 1, 1};
const playerrec bob{"Bob", 7, 500, 100, 200, 600, 1, 1};
// Ann's feature: 100 won in the trigger at 20 credits, fifteen free games without a win.
const playerrec annAfterTheFeature{"Ann", 51, 1080, 100, 100020, 101000, 1, 1};

// How the gamble ends, if it opens, and Ann's record then.
enum class GambleEnd { RedWinsThenTakeWin, RedLoses, Exit };
struct Ending {
    const char* name;
    GambleEnd end;
    playerrec ann;
    std::int32_t gambleLost;
};
const Ending endings[] = {
    {"RED wins, TAKE WIN", GambleEnd::RedWinsThenTakeWin, {"Ann", 51, 1180, 200, 100020, 101000, 1, 1}, 0},
    {"RED loses", GambleEnd::RedLoses, {"Ann", 51, 980, 100, 100020, 101000, 1, 1}, 100},
    {"exit", GambleEnd::Exit, {"Ann", 51, 980, 100, 100020, 101000, 1, 1}, 100},
};

struct Outcome {
    bool clicked = false; // the click came before the program sat idle for good
    bool gambled = false;
};

// Where the click on DOUBLE UP is made: in a run of pending events, or queued there to
// the event loop's next turn, behind what that run does.
enum class Click { Made, Queued };
// What starts the last free game: the wait after the game before, or TAKE WIN pressed
// during that wait, whose game ends its handler with no run of pending events after it.
enum class LastGame { ByTheWait, ByTakeWin };

struct Moment {
    int point; // the run of pending events, counted from the last free game's start
    Click click;
    LastGame lastGame;
};

std::string describe(const Moment& moment, const Ending& ending)
{
    return std::string(moment.click == Click::Made ? "made" : "queued") + " at event run "
        + std::to_string(moment.point) + " of a last game started "
        + (moment.lastGame == LastGame::ByTheWait ? "by the wait" : "by TAKE WIN") + ", then " + ending.name;
}

// Plays Ann's feature with a switch to Bob held from its second game and one click on
// DOUBLE UP at the moment given; then ends the gamble as told.
Outcome playTheFeatureAndGamble(StartedWith& m, const Moment& moment, GambleEnd end)
{
    writeFile(m.fake, "zarno2.dat", machine::encodePlayerRecord(bob));
    m.fake.events.eventRunCost = 3;
    m.scriptStops({1, 15, 1, 9, 8});
    for (int game = 2; game <= 16; ++game)
        m.scriptStops({2, 3, 2, 2, 2});
    // The ball rests on 4 (red) or on 2 (black).
    m.fake.random.script(end == GambleEnd::RedLoses ? 0.5f / 16 : 2.5f / 16);
    EXPECT_TRUE(m.fake.click(m.main->payline(5)));
    EXPECT_TRUE(m.fake.click(m.main->play(1)));
    EXPECT_TRUE(m.fake.choose(m.main->mnuplayer));
    EXPECT_TRUE(m.fake.click(m.options().machine(2)));
    EXPECT_TRUE(m.fake.click(m.options().btnokplayer));
    EXPECT_EQ(m.values.playername, "Ann") << "the switch waits for the feature's end";

    Outcome outcome;
    std::optional<int> lastGameAt;
    m.fake.events.atEventRun = [&](int run) {
        if (!lastGameAt && m.main->freespinsplayed == 15)
            lastGameAt = run;
        if (!lastGameAt || run != *lastGameAt + moment.point)
            return;
        outcome.clicked = true;
        const auto click = [&m] { m.fake.click(m.main->doublebutton); };
        // What this run takes from the loop it has already taken: the click queued now
        // comes at the loop's next turn.
        if (moment.click == Click::Queued)
            m.fake.events.post([&m, click] { m.fake.events.post(click); });
        else
            click();
    };
    bool takeWinPressed = false;
    for (int i = 0; i < 2000 && m.main->freespins > 0; ++i) {
        if (moment.lastGame == LastGame::ByTakeWin && m.main->freespinsplayed == 15 && !takeWinPressed) {
            takeWinPressed = true;
            EXPECT_TRUE(m.fake.click(m.main->takewin));
        }
        m.fake.events.idle(50);
    }
    m.fake.events.idle(1000);
    m.fake.events.atEventRun = nullptr;
    EXPECT_EQ(m.main->freespins, 0) << "the feature ran to its end";

    outcome.gambled = m.main->pandouble.visible();
    if (!outcome.gambled)
        return outcome;
    EXPECT_EQ(m.values.playername, "Ann") << "switched behind the gamble's panel";
    EXPECT_EQ(m.main->risklab.caption(), "At Risk  100");
    EXPECT_EQ(m.main->PANELBANK.caption(), "980");
    if (end == GambleEnd::Exit) {
        EXPECT_FALSE(m.fake.choose(m.main->mnuexit)) << "the program ended";
        return outcome;
    }
    EXPECT_TRUE(m.fake.click(m.main->betred));
    if (end == GambleEnd::RedWinsThenTakeWin) {
        EXPECT_EQ(m.values.playername, "Ann") << "switched behind the gamble's panel";
        EXPECT_TRUE(m.fake.click(m.main->cancelbet));
    }
    EXPECT_FALSE(m.main->pandouble.visible());
    m.fake.events.idle(0);
    return outcome;
}

TEST(SwitchHeldForTheFeaturesEnd, NeverActsBehindTheGamblesPanel)
{
    int gambles = 0;
    int withoutAGamble = 0;
    // From the last free game's start until a click comes too late to meet anything.
    for (int point = 0;; ++point) {
        ASSERT_LT(point, 500) << "the feature never ended";
        bool clicked = false;
        for (const Moment moment : {Moment{point, Click::Made, LastGame::ByTheWait},
                                    Moment{point, Click::Queued, LastGame::ByTheWait},
                                    Moment{point, Click::Made, LastGame::ByTakeWin},
                                    Moment{point, Click::Queued, LastGame::ByTakeWin}}) {
            for (const Ending& ending : endings) {
                SCOPED_TRACE(describe(moment, ending));
                StartedWith m(ann);
                const Outcome outcome = playTheFeatureAndGamble(m, moment, ending.end);
                clicked = clicked || outcome.clicked;
                (outcome.gambled ? gambles : withoutAGamble) += 1;

                EXPECT_EQ(m.stored("zarno2.dat"), bob) << "Bob's record is untouched";
                const playerrec annKept = m.stored("zarno1.dat");
                EXPECT_EQ(annKept, outcome.gambled ? ending.ann : annAfterTheFeature);
                EXPECT_TRUE(booksBalance(annKept, outcome.gambled ? ending.gambleLost : 0));
                if (outcome.gambled && ending.end == GambleEnd::Exit)
                    continue;
                EXPECT_EQ(m.values.playername, "Bob") << "the switch was made";
                EXPECT_EQ(m.values.bank, bob.bank);
                EXPECT_EQ(m.main->PANELBANK.caption(), "500");
                EXPECT_FALSE(m.main->doublebutton.enabled()) << "nothing of Ann's is offered to Bob";
            }
        }
        if (!clicked)
            break;
    }
    EXPECT_GT(gambles, 0) << "no click reached DOUBLE UP";
    EXPECT_GT(withoutAGamble, 0) << "every click reached DOUBLE UP";
}

} // namespace switch_behind_the_gamble

} // namespace
