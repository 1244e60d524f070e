#include "machine/player_record.h"
#include "machine_fixture.h"
#include "platform/program_end.h"
#include "platform/record_files.h"
#include "windows/frmzarnooptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The ends of the program that come from outside it: a stop signal, the display lost, a
// second copy started in the same folder; and either of the first two during a run-time
// error's end.
namespace {

using machine::playerrec;
using platform::EventLoop;
using platform::fake::ProgramEnded;

class Ends : public MachineTest {
protected:
    Ends() { fake.events.eventRunCost = 20; }

    // A player who has put 500 in and played nothing yet.
    bool startPlayer()
    {
        writeFile("zarno1.dat", machine::encodePlayerRecord({"Ace", 0, 500, 0, 0, 500, 1, 1}));
        return start();
    }
    // The program's end after Qt has lost the X connection.
    void displayLost()
    {
        platform::endWithoutDisplay(fake.services(), [this] { window->leaveWithoutDisplay(); });
    }
    // Answers true when `how` ended the program.
    static bool ends(const std::function<void()>& how)
    {
        try {
            how();
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }
    playerrec saved() const { return machine::decodePlayerRecord(fileBytes("zarno1.dat")); }
    playerrec working() const
    {
        return {values.playername,   values.gamesplayed,   values.bank,  values.totalwon,
                values.totalwagered, values.totalinvested, values.speed, values.wincounteron};
    }
    // The books of a player who has not gambled.
    static bool balances(const playerrec& r) { return r.bank - r.totalinvested == r.totalwon - r.totalwagered; }
    // A game on one line at 1 credit that wins nothing, started with BET 1.
    bool playLosingGame()
    {
        scriptStops({2, 3, 2, 2, 2});
        return fake.click(window->play(1));
    }
    // Start-up's request for 800 x 600, then one for the display's own mode.
    bool displayAskedBack() const
    {
        return fake.display.changes.size() == 2 && fake.display.changes[1].pelsWidth == 0
            && fake.display.changes[1].pelsHeight == 0;
    }
};

enum class Waiting { Idle, OptionsOpen, AboutOpen, UnderOptionsNotice, InAGamesEventRun };

class StopSignal : public Ends, public testing::WithParamInterface<Waiting> {};

// Wherever the program waits when the signal comes, it leaves as by its exit item: the
// current player's record as it stands, the display's own mode asked back, an ordinary
// end.
TEST_P(StopSignal, LeavesAsTheExitItemDoes)
{
    ASSERT_TRUE(startPlayer());
    ASSERT_TRUE(playLosingGame());

    switch (GetParam()) {
    case Waiting::Idle:
        EXPECT_TRUE(ends([this] { stopSignal(); }));
        break;
    case Waiting::OptionsOpen:
        ASSERT_TRUE(fake.choose(window->mnuplayer));
        EXPECT_TRUE(ends([this] { stopSignal(); }));
        break;
    case Waiting::AboutOpen:
        ASSERT_TRUE(fake.choose(window->mnuabout));
        EXPECT_TRUE(ends([this] { stopSignal(); }));
        break;
    case Waiting::UnderOptionsNotice:
        // The options window's activation ends with a notice when the player has played
        // no game; slot 2 is such a player.
        ASSERT_TRUE(fake.choose(window->mnuplayer));
        fake.notices.whileOpen = [this](const auto&) { stopSignal(); };
        EXPECT_FALSE(fake.click(window->frmzarnooptions->machine(2)));
        ASSERT_EQ(fake.notices.shown().size(), 1u);
        break;
    case Waiting::InAGamesEventRun:
        fake.events.atEventRun = [this](int) { stopSignal(); };
        EXPECT_FALSE(playLosingGame());
        break;
    }

    EXPECT_TRUE(fake.events.ended());
    EXPECT_EQ(fake.events.status(), EventLoop::OrdinaryEnd);
    EXPECT_EQ(machine::decodePlayerRecord(fileBytes(values.playerfile)), working());
    EXPECT_TRUE(balances(working()));
    EXPECT_TRUE(displayAskedBack());
}

std::string nameOf(const testing::TestParamInfo<Waiting>& waiting)
{
    constexpr const char* names[] = {"Idle", "OptionsOpen", "AboutOpen", "UnderOptionsNotice", "InAGamesEventRun"};
    return names[static_cast<int>(waiting.param)];
}

INSTANTIATE_TEST_SUITE_P(Wherever, StopSignal,
                         testing::Values(Waiting::Idle, Waiting::OptionsOpen, Waiting::AboutOpen,
                                         Waiting::UnderOptionsNotice, Waiting::InAGamesEventRun),
                         nameOf);

class DuringAnErrorsEnd : public Ends, public testing::WithParamInterface<bool> {};

// A run-time error's end writes no player file: where it comes, the working values and
// the current file name may not belong together. A stop or a lost display that comes
// while its message box waits ends the program at once, with the error's status.
TEST_P(DuringAnErrorsEnd, AStopOrALostDisplayEndsAtOnceAndWritesNoPlayerFile)
{
    const bool byStopSignal = GetParam();
    ASSERT_TRUE(startPlayer());
    ASSERT_TRUE(playLosingGame());
    // Slot 2's record is damaged (a name tag of 5). The options window's activation,
    // which catches nothing, fails on it with slot 1's record in the working values and
    // slot 2's file current.
    platform::Bytes damaged(40, 0);
    damaged[0] = 5;
    writeFile("zarno2.dat", damaged);
    platform::Bytes slot1AtTheError;
    bool endedThere = false;
    fake.notices.whileOpen = [&](const auto&) {
        slot1AtTheError = fileBytes("zarno1.dat");
        endedThere = ends([&] { byStopSignal ? stopSignal() : displayLost(); });
    };

    EXPECT_FALSE(fake.choose(window->mnuplayer));

    ASSERT_EQ(fake.notices.shown().size(), 1u);
    EXPECT_EQ(fake.notices.shown()[0].text, "Run-time error '13':\r\rType mismatch");
    EXPECT_EQ(fake.notices.errorLines(),
              std::vector<std::string>{"zarno: zarno2.dat: Run-time error '13': Type mismatch"});
    EXPECT_TRUE(endedThere);
    EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
    EXPECT_EQ(fileBytes("zarno2.dat"), damaged);
    EXPECT_EQ(fileBytes("zarno1.dat"), slot1AtTheError);
    EXPECT_TRUE(displayAskedBack());
}

INSTANTIATE_TEST_SUITE_P(StopOrDisplayLost, DuringAnErrorsEnd, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& stop) {
                             return stop.param ? "StopSignal" : "DisplayLost";
                         });

// With the display gone the player is saved all the same and the display's own mode
// asked back; nothing is shown or played, and the end says that something went wrong.
TEST_F(Ends, ALostDisplaySavesThePlayerAndEndsWithAFailedStatus)
{
    ASSERT_TRUE(startPlayer());
    ASSERT_TRUE(playLosingGame());
    fake.sound.clear();

    EXPECT_TRUE(ends([this] { displayLost(); }));

    EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
    EXPECT_EQ(saved(), working());
    EXPECT_EQ(saved().bank, 499);
    EXPECT_TRUE(balances(saved()));
    EXPECT_TRUE(fake.sound.events().empty()) << "the process's end silences it";
    EXPECT_TRUE(displayAskedBack());
    EXPECT_TRUE(fake.notices.shown().empty());
}

TEST_F(Ends, ALostDisplaysFailedSaveIsReportedOnTheErrorOutputAlone)
{
    ASSERT_TRUE(startPlayer());
    std::filesystem::remove(fake.file("zarno1.dat"));
    std::filesystem::create_directory(fake.file("zarno1.dat"));

    EXPECT_TRUE(ends([this] { displayLost(); }));

    EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
    EXPECT_EQ(fake.notices.errorLines(),
              std::vector<std::string>{"zarno: zarno1.dat: Run-time error '75': Path/File access error"});
    EXPECT_TRUE(fake.notices.shown().empty());
    EXPECT_TRUE(displayAskedBack());
}

// A copy started where another runs would save its own player over the other's: it
// says so and ends before it reads or writes any player file or changes the display.
TEST_F(Ends, ASecondCopyInTheFolderShowsItsNoticeAndEndsTouchingNothing)
{
    platform::DirectoryRecordFiles firstCopy(fake.folder.path());
    ASSERT_TRUE(firstCopy.claimFolder());

    EXPECT_FALSE(start());

    ASSERT_EQ(fake.notices.shown().size(), 1u);
    EXPECT_EQ(fake.notices.shown()[0].title, "ZARNO VORI");
    EXPECT_EQ(fake.notices.shown()[0].text, "Zarno Is Already Running In This Folder\r");
    EXPECT_EQ(fake.notices.shown()[0].icon, platform::Notices::Icon::Information);
    EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
    EXPECT_TRUE(std::filesystem::is_empty(fake.folder.path()));
    EXPECT_TRUE(fake.display.changes.empty());
    EXPECT_TRUE(fake.sound.events().empty());
}

} // namespace
