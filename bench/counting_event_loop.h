#pragma once

#include "platform/services.h"

#include <cstdint>

namespace bench {

// The program's event loop, adding up the pauses asked of it: the floor that a run on
// the real window is measured against.
class CountingEventLoop : public platform::EventLoop {
public:
    explicit CountingEventLoop(platform::EventLoop& real) : real_(real) {}
    void pause(std::int32_t ms) override
    {
        paused += ms;
        real_.pause(ms);
    }
    void runPendingEvents() override { real_.runPendingEvents(); }
    void post(std::function<void()> event) override { real_.post(std::move(event)); }
    void endProgram(int status) override { real_.endProgram(status); }
    std::int64_t paused = 0;

    // The real platform's services with this loop in place of its own.
    platform::Services services(const platform::Services& real)
    {
        return {*this,         real.random,  real.sound, real.display,  real.notices,
                real.resources, real.windows, real.files, real.registry, real.programs};
    }

private:
    platform::EventLoop& real_;
};

} // namespace bench
