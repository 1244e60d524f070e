#pragma once

#include "synth.h"

#include <algorithm>
#include <cmath>

// The machine's little orchestra: bells and chimes for the sparkle, a brass lead and
// a pulse lead for melodies and fanfares, a plucked bass, and the odd noises.
namespace sounds {

// Equal-tempered pitch of a MIDI note number (69 is A 440 Hz).
inline double pitchHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

// A note as a score writes it.
struct Note {
    double start = 0;    // seconds
    double length = 0.2; // seconds the note is held (percussive ones ring on past it)
    double pitch = 69;   // MIDI note number
    double velocity = 1; // loudness, 0 to 1
    double pan = 0;      // -1 left to 1 right
};

namespace detail {
struct Partial {
    double ratio;     // of the note's frequency
    double amplitude; // of the note's velocity
    double ring;      // share of the instrument's ring time
};

inline void strike(Mix& mix, const Note& note, const Partial* partials, std::size_t count, double ring) {
    for (std::size_t i = 0; i < count; ++i) {
        Tone tone;
        tone.start = note.start;
        tone.frequency = pitchHz(note.pitch) * partials[i].ratio;
        tone.amplitude = note.velocity * partials[i].amplitude;
        tone.attack = 0.002;
        tone.decay = ring * partials[i].ring;
        tone.hold = 5.0 * tone.decay;
        tone.release = 0.05;
        tone.pan = note.pan;
        mix.add(tone);
    }
}
} // namespace detail

// A struck bell: a low hum, the strike tone, and inharmonic upper partials that die first.
inline void bell(Mix& mix, const Note& note, double ring = 0.55) {
    static constexpr detail::Partial partials[] = {
        {0.5, 0.12, 1.3}, {1.0, 1.0, 1.0}, {2.0, 0.5, 0.6}, {2.4, 0.28, 0.45},
        {3.0, 0.2, 0.35}, {4.2, 0.12, 0.22}, {5.4, 0.07, 0.15},
    };
    detail::strike(mix, note, partials, std::size(partials), ring);
}

// A struck metal bar, glockenspiel-like: brighter and shorter than the bell.
inline void chime(Mix& mix, const Note& note, double ring = 0.3) {
    static constexpr detail::Partial partials[] = {
        {1.0, 1.0, 1.0}, {2.76, 0.32, 0.4}, {5.40, 0.12, 0.22}, {8.93, 0.05, 0.12},
    };
    detail::strike(mix, note, partials, std::size(partials), ring);
}

// A brass lead: the upper harmonics speak a little after the fundamental, as a horn's
// do, and long notes get a vibrato.
inline void brass(Mix& mix, const Note& note) {
    for (int k = 1; k <= 10; ++k) {
        Tone tone;
        tone.start = note.start;
        tone.frequency = pitchHz(note.pitch) * k;
        tone.amplitude = note.velocity * (k == 1 ? 0.8 : 1.0 / std::pow(k, 1.1));
        tone.attack = 0.015 + 0.006 * k;
        tone.decay = 2.5;
        tone.hold = std::max(0.03, note.length - 0.04);
        tone.release = 0.06;
        if (note.length > 0.3) {
            tone.vibratoRate = 5.5;
            tone.vibratoDepth = 0.005;
            tone.vibratoDelay = 0.15;
        }
        tone.pan = note.pan;
        mix.add(tone);
    }
}

// A pulse lead, the bright square voice of arcade and club machines.
inline void pulse(Mix& mix, const Note& note) {
    for (int k = 1; k <= 11; k += 2) {
        Tone tone;
        tone.start = note.start;
        tone.frequency = pitchHz(note.pitch) * k;
        tone.amplitude = note.velocity / k;
        tone.attack = 0.004;
        tone.decay = 0.9;
        tone.hold = std::max(0.02, note.length * 0.9);
        tone.release = 0.03;
        tone.pan = note.pan;
        mix.add(tone);
    }
}

// A plucked bass.
inline void bass(Mix& mix, const Note& note) {
    static constexpr double amplitudes[] = {1.0, 0.5, 0.25, 0.12};
    for (std::size_t i = 0; i < std::size(amplitudes); ++i) {
        Tone tone;
        tone.start = note.start;
        tone.frequency = pitchHz(note.pitch) * static_cast<double>(i + 1);
        tone.amplitude = note.velocity * amplitudes[i];
        tone.attack = 0.004;
        tone.decay = 0.35;
        tone.hold = note.length;
        tone.release = 0.04;
        tone.pan = note.pan;
        mix.add(tone);
    }
}

// A muted trombone: each harmonic opens and closes `wahs` times a second, the higher
// ones more deeply, which is the "wah" of the plunger mute.
inline void mutedTrombone(Mix& mix, const Note& note, double wahs, double vibrato) {
    for (int k = 1; k <= 12; ++k) {
        Tone tone;
        tone.start = note.start;
        tone.frequency = pitchHz(note.pitch) * k;
        tone.amplitude = note.velocity / std::pow(k, 0.8);
        tone.attack = 0.02;
        tone.hold = std::max(0.03, note.length - 0.05);
        tone.release = 0.05;
        tone.swellRate = wahs;
        tone.swellDepth = std::min(0.9, 0.22 * (k - 1));
        tone.vibratoRate = 6.0;
        tone.vibratoDepth = vibrato;
        tone.vibratoDelay = 0.1;
        tone.pan = note.pan;
        mix.add(tone);
    }
}

// A harsh buzzer: two sawtooth-like tones a little apart, so that they beat.
inline void buzzer(Mix& mix, const Note& note) {
    for (const double detune : {1.0, 1.06}) {
        for (int k = 1; k <= 40; ++k) {
            Tone tone;
            tone.start = note.start;
            tone.frequency = pitchHz(note.pitch) * detune * k;
            tone.amplitude = note.velocity / k;
            tone.attack = 0.005;
            tone.hold = std::max(0.02, note.length - 0.03);
            tone.release = 0.03;
            tone.pan = note.pan;
            mix.add(tone);
        }
    }
}

} // namespace sounds
