#include "machine_fixture.h"
#include "tests/player_books.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

// Leaving while a game runs: the game ends where it stands, with what it has booked, and
// the saved record balances. A win booked into the statistics is in the saved bank too;
// a feature ends as its last game would end it, one stake booked and its total credited;
// an amount at risk in the gamble stays lost.
namespace {

using machine::playerrec;

// Half of what was wagered won back: far below the payout control's 90 %.
const playerrec Amy{"Amy", 10, 1000, 50000, 100000, 51000, 1, 1};
const playerrec Bob{"Bob", 3, 40, 30, 90, 100, 10, 0};

const std::initializer_list<int> TwoScatters{14, 20, 1, 15, 9}; // 20 on 20 paylines, 40 in a free game
const std::initializer_list<int> NoWin{2, 3, 2, 2, 2};

// Every change the program makes to the controls of a window or to the window itself,
// told to one callback while this watch lasts.
class EveryControl : platform::ControlView, platform::Form::View {
public:
    EveryControl(platform::Form& form, std::function<void()> onChange) : form_(form), onChange_(std::move(onChange))
    {
        form.attach(this);
        for (platform::Control* control : form.controls())
            watch(*control);
    }
    ~EveryControl() override
    {
        form_.attach(nullptr);
        for (platform::Control* control : watched_)
            control->attach(nullptr);
    }
    EveryControl(const EveryControl&) = delete;
    EveryControl& operator=(const EveryControl&) = delete;

private:
    void watch(platform::Control& control)
    {
        control.attach(this);
        watched_.push_back(&control);
        for (platform::Control* child : control.children())
            watch(*child);
    }
    void changed(platform::Property) override { onChange_(); }

    platform::Form& form_;
    std::function<void()> onChange_;
    std::vector<platform::Control*> watched_;
};

enum class Way { CloseBox, ExitItem, WithoutDisplay };

// Leaves the machine as each way comes in: the close box and the exit item (and the
// signals, which choose the exit item) as events of the loop; a lost display from a hook
// that may run anywhere, after which its caller ends the process. Without a display the
// machine touches no control, plays and shows nothing.
void leave(platform::fake::FakePlatform& fake, machine::zarno& window, Way way)
{
    switch (way) {
    case Way::CloseBox: window.onQueryUnload(); break;
    case Way::ExitItem: window.mnuexit.onClick(); break;
    case Way::WithoutDisplay: {
        int touched = 0;
        const std::size_t sounds = fake.sound.events().size();
        const std::size_t notices = fake.notices.shown().size();
        {
            EveryControl main(window, [&touched] { ++touched; });
            std::unique_ptr<EveryControl> options;
            if (window.frmzarnooptions.loaded())
                options = std::make_unique<EveryControl>(*window.frmzarnooptions, [&touched] { ++touched; });
            window.leaveWithoutDisplay();
        }
        EXPECT_EQ(touched, 0) << "changes to the controls";
        EXPECT_EQ(fake.sound.events().size(), sounds);
        EXPECT_EQ(fake.notices.shown().size(), notices);
        fake.events.endProgram(platform::EventLoop::FailedEnd);
    }
    }
}

// The request asked of the display at exit: its own mode, 0 x 0 pixels.
void expectDisplayAskedBack(const platform::fake::FakePlatform& fake)
{
    ASSERT_EQ(fake.display.changes.size(), 2u) << "start-up's request and the exit's";
    EXPECT_EQ(fake.display.changes[1].pelsWidth, 0u);
    EXPECT_EQ(fake.display.changes[1].pelsHeight, 0u);
}

enum class Moment {
    BeforeTheBooking,
    AfterTheBooking,
    AtTheWinTune,
    DuringTheCountUp,
    AfterTheTrigger,
    BetweenFreeGames,
    InAFreeGameAfterItsBooking,
    InTakeWinsSecond,
    DuringTheBallRun,
    WithTheOptionsWindowOpenAndASwitchHeld,
};
constexpr const char* MomentNames[] = {"BeforeTheBooking",
                                       "AfterTheBooking",
                                       "AtTheWinTune",
                                       "DuringTheCountUp",
                                       "AfterTheTrigger",
                                       "BetweenFreeGames",
                                       "InAFreeGameAfterItsBooking",
                                       "InTakeWinsSecond",
                                       "DuringTheBallRun",
                                       "WithTheOptionsWindowOpenAndASwitchHeld"};
constexpr const char* WayNames[] = {"CloseBox", "ExitItem", "WithoutDisplay"};

// What the saved record holds beyond Amy's, and what the gamble lost.
struct Booked {
    std::int32_t games, bank, won, wagered, lost;
};

class LeavingDuringAGame : public MachineTest, public testing::WithParamInterface<std::tuple<Moment, Way>> {
protected:
    LeavingDuringAGame()
    {
        writeFile("zarno1.dat", machine::encodePlayerRecord(Amy));
        writeFile("zarno2.dat", machine::encodePlayerRecord(Bob));
        EXPECT_TRUE(start());
        fake.events.eventRunCost = 3;
    }

    // The request reaches the machine as an event of the loop, at its next chance.
    void leaveNow()
    {
        fake.events.post([this] { leave(fake, *window, std::get<Way>(GetParam())); });
    }
    // At the n-th run of pending events from now.
    void leaveAtEventRun(int n)
    {
        const int point = fake.events.eventRuns() + n;
        fake.events.atEventRun = [this, point](int run) {
            if (run == point)
                leaveNow();
        };
    }
    // Sits idle; answers false when the program ended meanwhile.
    bool idle(std::int64_t ms)
    {
        return fake.run([this, ms] { fake.events.idle(ms); });
    }
    void playTwoScatters()
    {
        scriptStops(TwoScatters);
        fake.click(window->payline(5));
        fake.click(window->play(1));
    }

    // Sets the moment up, leaves there, and tells what the game had booked.
    Booked leaveAt(Moment moment)
    {
        const Booked ordinaryWin{1, 0, 20, 20, 0};
        const Booked featureTrigger{1, 100 - 20, 100, 20, 0};
        switch (moment) {
        case Moment::BeforeTheBooking:
            leaveAtEventRun(1); // the start of the game
            playTwoScatters();
            return {0, 0, 0, 0, 0};
        case Moment::AfterTheBooking:
            leaveAtEventRun(2);
            playTwoScatters();
            return ordinaryWin;
        case Moment::AtTheWinTune:
            leaveAtEventRun(3);
            playTwoScatters();
            return ordinaryWin;
        case Moment::DuringTheCountUp:
            playTwoScatters();
            EXPECT_TRUE(window->Timerwincounter.enabled());
            leaveNow();
            idle(1);
            return ordinaryWin;
        case Moment::AfterTheTrigger:
            leaveAtEventRun(3); // where the trigger lets events run
            scriptStops({1, 15, 1, 9, 8});
            fake.click(window->payline(5));
            fake.click(window->play(1));
            return featureTrigger;
        case Moment::BetweenFreeGames:
            playFeature();
            for (int i = 0; i < 1000 && !window->Timerrespin.enabled() && idle(10); ++i) {
            }
            leaveNow();
            idle(1);
            return featureTrigger;
        case Moment::InAFreeGameAfterItsBooking:
            fake.events.atEventRun = [this](int) {
                if (window->freespinsplayed == 1 && window->spinwin == 40 && !fake.events.ended())
                    leaveNow();
            };
            playFeature(TwoScatters);
            for (int i = 0; i < 1000 && idle(100); ++i) {
            }
            return {1, 140 - 20, 140, 20, 0};
        case Moment::InTakeWinsSecond:
            playFeature();
            idle(5); // the count of the trigger's win enables TAKE WIN
            EXPECT_TRUE(window->takewin.enabled());
            leaveAtEventRun(1); // after the second's pause
            fake.click(window->takewin);
            EXPECT_EQ(fake.events.pauses().back(), 1000);
            return featureTrigger;
        case Moment::DuringTheBallRun:
            playTwoScatters();
            idle(5000);
            fake.click(window->doublebutton);
            leaveAtEventRun(20);
            fake.random.script(3.5f / 16); // red
            fake.click(window->betred);
            return {1, 0 - 20, 20, 20, 20};
        case Moment::WithTheOptionsWindowOpenAndASwitchHeld:
            playFeature();
            EXPECT_TRUE(fake.choose(window->mnuplayer));
            EXPECT_TRUE(fake.click(window->frmzarnooptions->machine(2)));
            idle(5000); // a few free games behind the window
            leaveNow();
            idle(1);
            return featureTrigger;
        }
        return {};
    }
};

TEST_P(LeavingDuringAGame, SavesWhatTheGameBookedWithTheBooksBalanced)
{
    const Booked booked = leaveAt(std::get<Moment>(GetParam()));

    ASSERT_TRUE(fake.events.ended()) << "the program ended where the request came in";
    const playerrec saved = machine::decodePlayerRecord(fileBytes("zarno1.dat"));
    EXPECT_EQ(saved, (playerrec{Amy.name, Amy.gamesplayed + booked.games, Amy.bank + booked.bank,
                                Amy.totalwon + booked.won, Amy.totalwagered + booked.wagered, Amy.totalinvested,
                                Amy.speed, Amy.wincounteron}));
    EXPECT_TRUE(booksBalance(saved, booked.lost));
    EXPECT_EQ(machine::decodePlayerRecord(fileBytes("zarno2.dat")), Bob) << "the held switch given up";
    expectDisplayAskedBack(fake);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMomentEveryWay, LeavingDuringAGame,
    testing::Combine(testing::Values(Moment::BeforeTheBooking, Moment::AfterTheBooking, Moment::AtTheWinTune,
                                     Moment::DuringTheCountUp, Moment::AfterTheTrigger, Moment::BetweenFreeGames,
                                     Moment::InAFreeGameAfterItsBooking, Moment::InTakeWinsSecond,
                                     Moment::DuringTheBallRun, Moment::WithTheOptionsWindowOpenAndASwitchHeld),
                     testing::Values(Way::CloseBox, Way::ExitItem, Way::WithoutDisplay)),
    [](const testing::TestParamInfo<std::tuple<Moment, Way>>& c) {
        return std::string(MomentNames[static_cast<int>(std::get<Moment>(c.param))]) + "_"
            + WayNames[static_cast<int>(std::get<Way>(c.param))];
    });

// Bank 5000, twenty paylines at one credit, the exit item chosen half a second into each
// spin; the program started again from its file each time. Every win the statistics hold
// is in the bank.
TEST(LeavingHalfASecondIntoTheSpin, SixTimesKeepsEveryWinInTheBank)
{
    playerrec record{"", 100, 5000, 1000, 2000, 6000, 1, 1};
    std::int32_t won = 0;
    for (const std::initializer_list<int> stops : {TwoScatters, NoWin, TwoScatters, TwoScatters, TwoScatters, NoWin}) {
        StartedWith m(record);
        m.fake.events.eventRunCost = 3;
        m.scriptStops(stops);
        ASSERT_TRUE(m.fake.click(m.main->payline(5)));
        const std::int64_t pressed = m.fake.events.now();
        bool left = false;
        bool inGame = false;
        m.fake.events.atEventRun = [&](int) {
            if (!left && m.fake.events.now() >= pressed + 500) {
                left = true;
                inGame = m.main->oneGameAtATime.gameRunning();
                m.fake.events.post([&] { m.main->mnuexit.onClick(); });
            }
        };

        EXPECT_FALSE(m.fake.click(m.main->play(1))) << "the program ended inside the game";

        EXPECT_TRUE(inGame);
        const playerrec saved = m.stored("zarno1.dat");
        EXPECT_EQ(saved.gamesplayed, record.gamesplayed + 1);
        EXPECT_EQ(saved.totalwon, record.totalwon + m.main->spinwin);
        EXPECT_EQ(saved.bank, record.bank - 20 + m.main->spinwin);
        EXPECT_TRUE(booksBalance(saved));
        won += m.main->spinwin;
        record = saved;
    }
    EXPECT_EQ(won, 80);
}

// The display can be lost anywhere in a game's call chain, not only where it lets events
// run: wherever a caption changes from the feature's trigger to its end, the books are
// whole to be saved.
class LeavingWithoutADisplay : public testing::Test {
protected:
    // Plays a feature from its trigger (100) through a free game of 40 to its end, and
    // leaves without a display at the given change of a caption (0: never); answers how
    // many changes there were.
    int playFeatureLeavingAt(int leaveAt)
    {
        playerrec amy = Amy;
        amy.wincounteron = 0; // each win shown at once, not counted up caption by caption
        m = std::make_unique<StartedWith>(amy);
        m->scriptStops({1, 15, 1, 9, 8});
        m->scriptStops(TwoScatters);
        for (int game = 3; game <= 16; ++game)
            m->scriptStops(NoWin);
        EXPECT_TRUE(m->fake.click(m->main->payline(5)));
        int changes = 0;
        const std::vector<platform::Label*> captions{&m->main->LABWIN, &m->main->LABLAST, &m->main->PANELBANK,
                                                     &m->main->spinsleft};
        Captions watch([&] {
            if (++changes == leaveAt) {
                for (platform::Label* label : captions)
                    label->attach(nullptr);
                leave(m->fake, *m->main, Way::WithoutDisplay);
            }
        });
        for (platform::Label* label : captions)
            label->attach(&watch);
        if (m->fake.click(m->main->play(1)))
            for (int i = 0; i < 100 && m->main->freespins > 0 && m->fake.run([this] { m->fake.events.idle(5000); }); ++i) {
            }
        for (platform::Label* label : captions)
            label->attach(nullptr);
        return changes;
    }

    struct Captions : platform::ControlView {
        explicit Captions(std::function<void()> onCaption) : onCaption_(std::move(onCaption)) {}
        void changed(platform::Property property) override
        {
            if (property == platform::Property::Caption)
                onCaption_();
        }
        std::function<void()> onCaption_;
    };

    std::unique_ptr<StartedWith> m;
};

TEST_F(LeavingWithoutADisplay, AtAnyCaptionOfAFeatureSavesBalancedBooks)
{
    const int changes = playFeatureLeavingAt(0);
    ASSERT_EQ(m->main->freespins, 0) << "the feature ran to its end";
    ASSERT_GT(changes, 16) << "the games left, shown at every game, and more";

    for (int leaveAt = 1; leaveAt <= changes; ++leaveAt) {
        SCOPED_TRACE("caption change " + std::to_string(leaveAt));
        playFeatureLeavingAt(leaveAt);
        ASSERT_TRUE(m->fake.events.ended());
        const playerrec saved = m->stored("zarno1.dat");
        EXPECT_TRUE(booksBalance(saved));
        // Once the game that triggers has booked its stake, the feature is one game of one
        // stake, however far it got.
        EXPECT_EQ(saved.totalwagered - Amy.totalwagered, 20 * (saved.gamesplayed - Amy.gamesplayed));
        expectDisplayAskedBack(m->fake);
    }
}

} // namespace
