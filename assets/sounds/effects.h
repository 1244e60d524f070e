#pragma once

#include "instruments.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <utility>

// The machine's short signals: gamble results, the refused bet, the reels coming to rest.
namespace sounds::effects {

// The sad trombone of a lost gamble: three falling "wahs" and a long wobbling one.
inline void gambleLose(Mix& mix) {
    static constexpr double pitches[] = {67, 66, 65};
    const double step = 0.27;
    for (std::size_t i = 0; i < std::size(pitches); ++i) {
        // One open-and-close of the mute over each note.
        mutedTrombone(mix, {step * static_cast<double>(i), step, pitches[i], 0.9, 0}, 1.0 / step, 0.0);
    }
    mutedTrombone(mix, {3 * step, 1.16 - 3 * step, 64, 1.0, 0}, 5.0, 0.012);
}

// A bet refused: a short, rough buzz.
inline void noCredit(Mix& mix) { buzzer(mix, {0.0, 0.33, 45, 1.0, 0}); }

// A gamble won on red: two bright chimes, left then right.
inline void redWin(Mix& mix) {
    chime(mix, {0.0, 0.1, 88, 0.9, -0.4}, 0.09);
    chime(mix, {0.08, 0.1, 95, 1.0, 0.4}, 0.1);
}

// A gamble won on black: a bell arpeggio sweeping across from left to right.
inline void blackWin(Mix& mix) {
    static constexpr double pitches[] = {84, 88, 91, 96};
    for (std::size_t i = 0; i < std::size(pitches); ++i) {
        const double at = 0.09 * static_cast<double>(i);
        bell(mix, {at, 0.1, pitches[i], 0.8, -0.5 + static_cast<double>(i) / 3.0}, i == 3 ? 0.12 : 0.09);
    }
}

// A reel coming to rest: a falling low thump, the knock of the stop, a metal tick.
inline void reelStop(Mix& mix) {
    Tone thump;
    thump.frequency = 120;
    thump.glide = -2.5;
    thump.attack = 0.001;
    thump.decay = 0.06;
    thump.hold = 0.25;
    mix.add(thump);

    Tone body = thump;
    body.frequency = 60;
    body.glide = 0;
    body.decay = 0.08;
    body.amplitude = 0.5;
    mix.add(body);

    Noise knock;
    knock.length = 0.1;
    knock.amplitude = 0.8;
    knock.decay = 0.015;
    knock.cutoff = 1800;
    knock.seed = 7;
    mix.add(knock);

    for (const auto& [frequency, decay] : {std::pair{1750.0, 0.012}, std::pair{2630.0, 0.008}}) {
        Tone tick;
        tick.frequency = frequency;
        tick.attack = 0.001;
        tick.decay = decay;
        tick.hold = 0.1;
        tick.amplitude = 0.12;
        mix.add(tick);
    }
}

// A reel coming to rest on a scatter: a chime and its octave, higher for each reel
// to the right, so that a row of scatters climbs.
inline void scatterStop(Mix& mix, int reel, double seconds) {
    static constexpr std::array<double, 5> pitches{84, 88, 91, 96, 100};
    if (reel < 1 || reel > 5) {
        throw std::out_of_range("reels are numbered 1 to 5");
    }
    const double pitch = pitches[static_cast<std::size_t>(reel - 1)];
    chime(mix, {0.0, 0.1, pitch, 1.0, 0}, seconds / 4.0);
    chime(mix, {0.04, 0.1, pitch + 12, 0.3, 0}, seconds / 5.0);
}

} // namespace sounds::effects
