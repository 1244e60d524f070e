#pragma once

#include "platform/services.h"

#include <array>

namespace machine {

// The 18 sounds, numbered 101 to 118, loaded once at start-up and kept for the run.
// One sound plays at a time: playing one cuts off the one before.
class SoundStore {
public:
    static constexpr int First = 101;
    static constexpr int Last = 118;

    // Loads the WAVE resources "RESOURCE_ID_101" to "RESOURCE_ID_118", in that order.
    void load(platform::Resources& resources);
    // Plays sound n asynchronously; a number outside 101..118, or a sound not loaded,
    // is a run-time error (bounds).
    void playsound(platform::SoundOutput& output, int n) const;
    void stopsound(platform::SoundOutput& output) const { output.stop(); }

    const platform::Bytes& image(int n) const;

private:
    std::array<platform::Bytes, Last - First + 1> images_;
};

} // namespace machine
