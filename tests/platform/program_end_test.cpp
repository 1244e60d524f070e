#include "platform/fake/fake_platform.h"
#include "platform/program_end.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform;
using fake::FakePlatform;
using fake::ProgramEnded;

// Runs one of the program's ends as the platform would; answers false when the
// program ended there.
bool survives(const std::function<void()>& end)
{
    try {
        end();
    } catch (const ProgramEnded&) {
        return false;
    }
    return true;
}

// The request for the display's own mode: 0 x 0, both fields flagged.
bool asksDisplayBack(const DisplayMode& mode)
{
    return mode.fields == (DisplayMode::PelsWidth | DisplayMode::PelsHeight) && mode.pelsWidth == 0
        && mode.pelsHeight == 0;
}

// Whoever started the program learns of a run-time error from its error output too,
// the file concerned named; the display's own mode is asked back before the message box
// waits, and the end's status says that something went wrong.
TEST(RunTimeErrorEnd, WritesTheLineAsksTheDisplayBackShowsTheBoxAndEndsWithAFailedStatus)
{
    const std::pair<RuntimeError, std::string> cases[] = {
        {RuntimeError(ErrorNumber::Overflow), "zarno: Run-time error '6': Overflow"},
        {RuntimeError(ErrorNumber::PathFileAccessError).concerning("zarno1.dat"),
         "zarno: zarno1.dat: Run-time error '75': Path/File access error"},
    };
    for (const auto& [error, line] : cases) {
        FakePlatform fake;
        std::vector<std::string> linesWhileOpen;
        std::size_t displayRequestsWhileOpen = 0;
        fake.notices.whileOpen = [&](const auto&) {
            linesWhileOpen = fake.notices.errorLines();
            displayRequestsWhileOpen = fake.display.changes.size();
        };

        EXPECT_FALSE(fake.run([&error = error] { throw error; }));

        EXPECT_EQ(fake.notices.errorLines(), std::vector<std::string>{line});
        EXPECT_EQ(linesWhileOpen, fake.notices.errorLines()) << "written before the box waits";
        ASSERT_EQ(fake.display.changes.size(), 1u);
        EXPECT_TRUE(asksDisplayBack(fake.display.changes[0]));
        EXPECT_EQ(displayRequestsWhileOpen, 1u) << "asked back before the box waits";
        ASSERT_EQ(fake.notices.shown().size(), 1u);
        EXPECT_EQ(fake.notices.shown()[0].text, error.notice());
        EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
    }
}

TEST(StopRequest, LeavesByTheExitHandlerThroughTheDispatch)
{
    FakePlatform fake;
    int left = 0;
    EXPECT_TRUE(survives([&] { requestStop(fake.services(), [&] { ++left; }); }));
    EXPECT_EQ(left, 1);

    // An error of the exit handler ends as every handler's error does.
    EXPECT_FALSE(survives([&] {
        requestStop(fake.services(), [] { throw RuntimeError(ErrorNumber::DiskFull).concerning("zarno2.dat"); });
    }));
    EXPECT_EQ(fake.notices.errorLines(), std::vector<std::string>{"zarno: zarno2.dat: Run-time error '61': Disk full"});
    EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
}

// A run-time error's message box lets the event loop run: a stop that comes there ends
// the program with the error's status and runs no exit handler, which would write a
// player file.
TEST(StopRequest, UnderARunTimeErrorsBoxEndsAtOnceWithoutLeaving)
{
    FakePlatform fake;
    int left = 0;
    bool stopEnded = false;
    fake.notices.whileOpen = [&](const auto&) {
        stopEnded = !survives([&] { requestStop(fake.services(), [&] { ++left; }); });
    };

    fake.run([] { throw RuntimeError(ErrorNumber::Overflow); });

    EXPECT_TRUE(stopEnded);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
    EXPECT_EQ(fake.notices.shown().size(), 1u);

    // Once that end is over (the fake's end unwinds), a stop leaves again.
    EXPECT_TRUE(survives([&] { requestStop(fake.services(), [&] { ++left; }); }));
    EXPECT_EQ(left, 1);
}

TEST(EndWithoutDisplay, LeavesWithoutABoxAndEndsWithAFailedStatus)
{
    FakePlatform fake;
    int left = 0;

    EXPECT_FALSE(survives([&] { endWithoutDisplay(fake.services(), [&] { ++left; }); }));

    EXPECT_EQ(left, 1);
    EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
    EXPECT_TRUE(fake.notices.shown().empty());
    EXPECT_TRUE(fake.notices.errorLines().empty());
}

// No box can show without a display: the error's line alone says what went wrong, and
// the display's own mode is still asked back.
TEST(EndWithoutDisplay, AnErrorOnTheWayIsReportedOnTheErrorOutputAlone)
{
    FakePlatform fake;

    EXPECT_FALSE(survives([&] {
        endWithoutDisplay(fake.services(),
                          [] { throw RuntimeError(ErrorNumber::PermissionDenied).concerning("zarno1.dat"); });
    }));

    EXPECT_EQ(fake.notices.errorLines(),
              std::vector<std::string>{"zarno: zarno1.dat: Run-time error '70': Permission denied"});
    EXPECT_TRUE(fake.notices.shown().empty());
    ASSERT_EQ(fake.display.changes.size(), 1u);
    EXPECT_TRUE(asksDisplayBack(fake.display.changes[0]));
    EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
}

TEST(EndWithoutDisplay, DuringARunTimeErrorsEndWritesNothing)
{
    FakePlatform fake;
    int left = 0;
    fake.notices.whileOpen = [&](const auto&) {
        survives([&] { endWithoutDisplay(fake.services(), [&] { ++left; }); });
    };

    fake.run([] { throw RuntimeError(ErrorNumber::Overflow); });

    EXPECT_EQ(left, 0);
    EXPECT_EQ(fake.events.status(), EventLoop::FailedEnd);
}

} // namespace
