#include "platform/qt/stop_signals.h"

#include "platform/fake/fake_platform.h"
#include "qt_machine.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using platform::qt::StopRequests;
using platform::qt::StopSignals;

// The disposition of a signal: its handler, SIG_DFL or SIG_IGN.
void (*dispositionOf(int signal))(int)
{
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// A signal comes in while the program's thread is busy; the event loop takes it at its
// next run, outside the signal handler.
TEST(StopSignals, EachStopSignalIsTakenByTheEventLoop)
{
    QtMachine::ensureApplication();
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        int stops = 0;
        const StopSignals taken([&] { ++stops; });

        std::raise(signal);
        EXPECT_EQ(stops, 0) << "not inside the handler";
        QCoreApplication::processEvents();

        EXPECT_EQ(stops, 1);
    }
}

TEST(StopSignals, SignalsThatCameTogetherMakeOneStop)
{
    QtMachine::ensureApplication();
    int stops = 0;
    const StopSignals taken([&] { ++stops; });

    std::raise(SIGTERM);
    std::raise(SIGINT);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(stops, 1);
}

// nohup, or a shell's background job: what the starter chose to ignore stays ignored.
TEST(StopSignals, ASignalIgnoredAtTheStartStaysIgnored)
{
    QtMachine::ensureApplication();
    std::signal(SIGHUP, SIG_IGN);
    int stops = 0;
    {
        const StopSignals taken([&] { ++stops; });
        EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
        std::raise(SIGHUP);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(stops, 0);
    std::signal(SIGHUP, SIG_DFL);
}

TEST(StopSignals, OnceGoneTheSignalsHaveTheirDefaultBack)
{
    QtMachine::ensureApplication();
    {
        const StopSignals taken([] {});
        EXPECT_NE(dispositionOf(SIGTERM), SIG_DFL);
    }
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        EXPECT_EQ(dispositionOf(signal), SIG_DFL) << signal;
}

// Start-up takes the stop signals from the display-mode change on, but its main window,
// whose exit item the program leaves by, stands only once start-up is over: a stop that
// comes meanwhile, where start-up lets the event loop run (a notice), leaves nothing
// half done and is not lost. It is carried out from the event loop once the way out is
// known, and only once however many signals came.
TEST(StopRequests, AStopBeforeTheWayOutIsKnownWaitsForItAndLeavesFromTheEventLoop)
{
    QtMachine::ensureApplication();
    platform::fake::FakePlatform fake;
    StopRequests requests(fake.services());
    const StopSignals taken([&] { requests.take(); });
    std::raise(SIGTERM);
    QCoreApplication::processEvents();
    std::raise(SIGHUP);
    QCoreApplication::processEvents();
    EXPECT_FALSE(fake.events.ended());

    int left = 0;
    requests.leaveBy([&] { ++left; });
    EXPECT_EQ(left, 0) << "not before the event loop runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(left, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(left, 1);

    std::raise(SIGINT);
    QCoreApplication::processEvents();
    EXPECT_EQ(left, 2) << "a stop once the way out is known";
}

} // namespace
