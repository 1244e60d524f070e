#pragma once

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

} // namespace platform::qt
