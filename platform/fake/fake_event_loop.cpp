#include "platform/fake/fake_event_loop.h"

namespace platform::fake {

struct FakeEventLoop::Watched : Timer::View {
    FakeEventLoop& loop;
    Timer& timer;
    bool wasRunning = false;
    std::int32_t interval = 0;
    std::int64_t due = 0;
    bool inHandler = false;

    Watched(FakeEventLoop& l, Timer& t) : loop(l), timer(t) { changed(); }

    // Switching on, or a new interval while on, starts a new interval from now.
    void changed() override
    {
        const bool running = timer.running();
        if (running && (!wasRunning || interval != timer.interval()))
            due = loop.now_ + timer.interval();
        wasRunning = running;
        interval = timer.interval();
    }
};

FakeEventLoop::FakeEventLoop(std::function<Services&()> services) : services_(std::move(services)) {}

FakeEventLoop::~FakeEventLoop() = default;

void FakeEventLoop::watch(Timer& timer)
{
    timers_.push_back(std::make_unique<Watched>(*this, timer));
    timer.attach(timers_.back().get());
}

void FakeEventLoop::pause(std::int32_t ms)
{
    pauses_.push_back(ms);
    now_ += ms;
}

void FakeEventLoop::endProgram(int status)
{
    ended_ = true;
    status_ = status;
    throw ProgramEnded{};
}

// A tick runs the handler through the dispatch; the next one falls due one interval
// after this one started, and a timer's handler never runs inside itself.
void FakeEventLoop::tick(Watched& watched)
{
    const std::int64_t started = now_;
    watched.due = started + watched.interval;
    watched.inHandler = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{watched.inHandler};
    dispatch(services_(), watched.timer.onTimer);
}

FakeEventLoop::Watched* FakeEventLoop::nextDue(std::int64_t until)
{
    Watched* next = nullptr;
    for (auto& w : timers_) {
        if (!w->timer.running() || w->inHandler || w->due > until)
            continue;
        if (!next || w->due < next->due)
            next = w.get();
    }
    return next;
}

void FakeEventLoop::runPendingEvents()
{
    ++eventRuns_;
    if (atEventRun)
        atEventRun(eventRuns_);
    std::deque<std::function<void()>> events;
    events.swap(posted_);
    for (auto& event : events)
        dispatch(services_(), event);
    // Each timer that is due now ticks once.
    std::vector<Watched*> due;
    for (auto& w : timers_)
        if (w->timer.running() && !w->inHandler && w->due <= now_)
            due.push_back(w.get());
    for (Watched* w : due)
        if (w->timer.running() && !w->inHandler && w->due <= now_)
            tick(*w);
    now_ += eventRunCost;
}

// The idle loop takes posted events as they come, before the next timer falls due.
void FakeEventLoop::runPosted()
{
    while (!posted_.empty()) {
        auto event = std::move(posted_.front());
        posted_.pop_front();
        dispatch(services_(), event);
    }
}

void FakeEventLoop::idle(std::int64_t ms)
{
    const std::int64_t until = now_ + ms;
    runPosted();
    // A handler that runs past the end of the idle time ends it.
    while (Watched* w = now_ < until ? nextDue(until) : nullptr) {
        if (w->due > now_)
            now_ = w->due;
        tick(*w);
        runPosted();
    }
    if (now_ < until)
        now_ = until;
}

} // namespace platform::fake
