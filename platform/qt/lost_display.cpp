#include "platform/qt/lost_display.h"

#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

namespace platform::qt {

namespace {

// What the hook runs, and on which thread; empty while no object stands.
std::function<void()> armed;
std::thread::id armedOn;

void onExit()
{
    if (!armed || std::this_thread::get_id() != armedOn)
        return;
    // Taken out first: should `leave` itself call exit, the hook does not run it again.
    const std::function<void()> leave = std::exchange(armed, nullptr);
    // The server may be closing the program's other connection to it (the one that asks
    // for the display mode back) under its last requests: a write there must fail, not
    // end the process with SIGPIPE. The process is ending, so nothing else needs it.
    std::signal(SIGPIPE, SIG_IGN);
    leave();
}

} // namespace

LostDisplay::LostDisplay(std::function<void()> leave)
{
    // A hook cannot be taken back, so it is registered once and disarmed instead.
    static const bool registered = std::atexit(onExit) == 0;
    (void)registered;
    armed = std::move(leave);
    armedOn = std::this_thread::get_id();
}

LostDisplay::~LostDisplay()
{
    armed = nullptr;
}

} // namespace platform::qt
