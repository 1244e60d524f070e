#pragma once

#include "platform/services.h"

#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <vector>

namespace platform::qt {

// The system's requests to stop, taken as events of the program: SIGTERM (the session
// ends, `kill`), SIGHUP (the terminal closed) and SIGINT (Ctrl+C). A signal handler can
// safely do next to nothing, so it only writes the signal down on a pipe; the event
// loop reads the pipe like any other input and calls `stop` there: between handlers,
// or where a handler lets pending events run (a game's event runs, a message box). A
// signal that was ignored when the program started (nohup, a shell's background job)
// stays ignored. One object at a time; its end gives the signals their default back.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void take();

    std::function<void()> stop_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<int> handled_; // the signals given the handler
};

// The stop requests of the program, carried to the exit handler they leave by. The
// signals are taken from start-up's first display-mode change on (after it, the default
// end would leave the screen in the program's mode), but that handler belongs to the
// main window, known only once start-up is over. A request that comes before, where
// start-up lets the event loop run (a notice, a run-time error's box), goes through
// requestStop all the same, which ends at once during a run-time error's end; otherwise
// it is held, since leaving then would save a player not yet loaded, and carried out from
// the event loop once `leaveBy` names the handler.
class StopRequests {
public:
    explicit StopRequests(Services& services) : services_(services) {}
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

    void take();
    void leaveBy(std::function<void()> leave);

private:
    Services& services_;
    std::function<void()> leave_;
    bool held_ = false;
};

} // namespace platform::qt
