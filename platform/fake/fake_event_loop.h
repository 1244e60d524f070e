#pragma once

#include "platform/services.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform::fake {

// Thrown by endProgram: it unwinds every handler up to the test that drove the program.
struct ProgramEnded {};

// The event loop on a virtual clock. A pause moves the clock on and runs nothing; timer
// ticks and posted events run only where the real loop would run them: when a handler
// lets pending events run, or while the program sits idle (`idle`).
class FakeEventLoop : public EventLoop {
public:
    explicit FakeEventLoop(std::function<Services&()> services);
    ~FakeEventLoop() override;

    void pause(std::int32_t ms) override;
    void runPendingEvents() override;
    [[noreturn]] void endProgram(int status) override;

    std::int64_t now() const { return now_; }
    bool ended() const { return ended_; }
    // The exit status the program ended with.
    int status() const { return status_; }
    // Every pause, in order, in ms.
    const std::vector<std::int32_t>& pauses() const { return pauses_; }
    // How often a handler let pending events run.
    int eventRuns() const { return eventRuns_; }

    // Lets the program sit idle for `ms`: timers tick at their due times, in order.
    void idle(std::int64_t ms);
    // An event (a click, a menu choice, a held action) that the loop takes at its next
    // chance.
    void post(std::function<void()> event) override { posted_.push_back(std::move(event)); }

    // Called at every point where a handler lets pending events run, with the number of
    // that point (1, 2, ...): a test acts there as the player would.
    std::function<void(int)> atEventRun;
    // What one run of pending events costs in virtual time, spent after the events it
    // ran, as painting takes time on the real window: timers fall due meanwhile.
    std::int32_t eventRunCost = 0;

    // Timers are watched from the moment their window is created.
    void watch(Timer& timer);

private:
    struct Watched;
    void tick(Watched& watched);
    void runPosted();
    Watched* nextDue(std::int64_t until);

    std::function<Services&()> services_;
    std::int64_t now_ = 0;
    bool ended_ = false;
    int status_ = 0;
    int eventRuns_ = 0;
    std::vector<std::int32_t> pauses_;
    std::deque<std::function<void()>> posted_;
    std::vector<std::unique_ptr<Watched>> timers_;
};

} // namespace platform::fake
