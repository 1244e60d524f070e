#pragma once

#include "instruments.h"

#include <array>

// The machine's music: a rising fanfare, a four-bar jingle and a closing fanfare,
// put together into win tunes of every length, and the shorter jingles and dings.
// Pitches are MIDI note numbers in C major; `key` shifts a phrase by semitones.
namespace sounds::tunes {

// Where a phrase starts and how long one beat lasts, both in seconds.
struct Bar {
    double start;
    double beat;
    double at(double beats) const { return start + beats * beat; }
};

struct ScoreNote {
    double beat;
    double beats;
    int pitch;
};

// Triplet calls rising to a held top note, over a bell run up two octaves.
inline void risingFanfare(Mix& mix, Bar bar, int key) {
    static constexpr ScoreNote calls[] = {
        {0, 1.0 / 3, 67}, {1.0 / 3, 1.0 / 3, 67}, {2.0 / 3, 1.0 / 3, 67}, {1, 1, 72},
        {2, 1.0 / 3, 76}, {2 + 1.0 / 3, 1.0 / 3, 76}, {2 + 2.0 / 3, 1.0 / 3, 76}, {3, 1, 79},
    };
    for (const auto& n : calls) {
        brass(mix, {bar.at(n.beat), n.beats * bar.beat, double(n.pitch + key), 0.8, 0});
    }
    // The held chord under the top note.
    brass(mix, {bar.at(4), 3.6 * bar.beat, double(84 + key), 0.8, 0});
    brass(mix, {bar.at(4), 3.6 * bar.beat, double(79 + key), 0.45, -0.3});
    brass(mix, {bar.at(4), 3.6 * bar.beat, double(76 + key), 0.4, 0.3});
    static constexpr int run[] = {72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91, 93, 95, 96};
    for (std::size_t i = 0; i < std::size(run); ++i) {
        const double pan = (static_cast<double>(i) / 7.0) - 1.0;
        bell(mix, {bar.at(4 + 0.25 * static_cast<double>(i)), 0.1, double(run[i] + key), 0.35, pan}, 0.4);
    }
    static constexpr ScoreNote bassLine[] = {{0, 1, 48}, {1, 1, 48}, {2, 1, 52}, {3, 1, 55}, {4, 3.5, 48}};
    for (const auto& n : bassLine) {
        bass(mix, {bar.at(n.beat), n.beats * bar.beat, double(n.pitch + key), 0.6, 0});
    }
}

// Four bars, I IV V I: bells ripple the chords in eighths, the pulse lead sings the
// tune, the bass walks the roots.
inline void jingle(Mix& mix, Bar bar, int key) {
    static constexpr std::array<std::array<int, 3>, 4> chords{{
        {72, 76, 79}, {77, 81, 84}, {79, 83, 86}, {72, 76, 79},
    }};
    static constexpr int ripple[] = {0, 1, 2, 3, 2, 1, 0, 1}; // 3 is the root an octave up
    for (std::size_t b = 0; b < chords.size(); ++b) {
        for (std::size_t step = 0; step < std::size(ripple); ++step) {
            const auto& chord = chords[b];
            const int index = ripple[step];
            const int pitch = index == 3 ? chord[0] + 12 : chord[static_cast<std::size_t>(index)];
            const double pan = step % 2 == 0 ? -0.35 : 0.35;
            bell(mix, {bar.at(4.0 * static_cast<double>(b) + 0.5 * static_cast<double>(step)), 0.1,
                       double(pitch + key), 0.28, pan}, 0.35);
        }
        const int root = chords[b][0] - 24;
        bass(mix, {bar.at(4.0 * static_cast<double>(b)), bar.beat, double(root + key), 0.6, 0});
        bass(mix, {bar.at(4.0 * static_cast<double>(b) + 2), bar.beat, double(root + 7 + key), 0.5, 0});
    }
    static constexpr ScoreNote tune[] = {
        {0, 1.5, 76}, {1.5, 0.5, 79}, {2, 1, 84}, {3, 1, 79},
        {4, 1.5, 81}, {5.5, 0.5, 84}, {6, 2, 89},
        {8, 1, 86}, {9, 0.5, 83}, {9.5, 0.5, 86}, {10, 1, 91}, {11, 1, 89},
        {12, 1, 88}, {13, 1, 86}, {14, 2, 84},
    };
    for (const auto& n : tune) {
        pulse(mix, {bar.at(n.beat), n.beats * bar.beat, double(n.pitch + key), 0.7, 0});
    }
}

// Two chord hits and a long chord with bells sparkling over it, rung out until `end`.
inline void closingFanfare(Mix& mix, Bar bar, int key, double end) {
    static constexpr int chord[] = {72, 76, 79, 84};
    static constexpr double pans[] = {-0.4, 0.4, -0.2, 0.2};
    const double held = end - bar.at(2) - 0.15;
    for (std::size_t i = 0; i < std::size(chord); ++i) {
        const double pitch = double(chord[i] + key);
        const double velocity = i == 3 ? 0.7 : 0.5;
        brass(mix, {bar.at(0), 0.5 * bar.beat, pitch, velocity, pans[i]});
        brass(mix, {bar.at(1), 0.5 * bar.beat, pitch, velocity, pans[i]});
        brass(mix, {bar.at(2), held, pitch, velocity, pans[i]});
    }
    static constexpr int sparkle[] = {84, 88, 91, 96};
    for (int step = 0; step < 24; ++step) {
        const auto index = static_cast<std::size_t>(step % 4);
        bell(mix, {bar.at(2 + 0.25 * step), 0.1, double(sparkle[index] + key), 0.3 - 0.01 * step, pans[index]}, 0.3);
    }
    bass(mix, {bar.at(0), 0.5 * bar.beat, double(48 + key), 0.6, 0});
    bass(mix, {bar.at(1), 0.5 * bar.beat, double(48 + key), 0.6, 0});
    bass(mix, {bar.at(2), held, double(36 + key), 0.8, 0});
}

// The win tunes of the count-up, longer for bigger wins.
inline void win300(Mix& mix) {
    const double beat = 0.375;
    risingFanfare(mix, {0.0, beat}, 0);
    closingFanfare(mix, {8 * beat, beat}, 0, 5.25);
}

inline void win600(Mix& mix) {
    const double beat = 0.4;
    risingFanfare(mix, {0.0, beat}, 0);
    jingle(mix, {8 * beat, beat}, 0);
    closingFanfare(mix, {24 * beat, beat}, 0, 12.9);
}

// The biggest: the jingle twice, a step higher the second time, then a fanfare up
// another step before the close.
inline void win1000(Mix& mix) {
    const double beat = 0.4;
    risingFanfare(mix, {0.0, beat}, 0);
    jingle(mix, {8 * beat, beat}, 0);
    jingle(mix, {24 * beat, beat}, 2);
    risingFanfare(mix, {40 * beat, beat}, 4);
    closingFanfare(mix, {48 * beat, beat}, 4, 22.78);
}

// Bells climbing a major chord, the top one ringing on.
inline void win15(Mix& mix) {
    static constexpr int climb[] = {79, 84, 88, 91, 96};
    for (std::size_t i = 0; i < std::size(climb); ++i) {
        const double pan = -0.5 + 0.25 * static_cast<double>(i);
        bell(mix, {0.09 * static_cast<double>(i), 0.1, double(climb[i]), 0.8, pan}, 0.35);
    }
    chime(mix, {0.45, 0.1, 96, 0.6, 0}, 0.3);
    chime(mix, {0.45, 0.1, 91, 0.4, 0}, 0.3);
}

// Ding-ding.
inline void win5(Mix& mix) {
    bell(mix, {0.0, 0.1, 88, 0.9, 0}, 0.12);
    bell(mix, {0.13, 0.1, 96, 1.0, 0}, 0.12);
}

// The till: three quick rising chimes.
inline void takeWin(Mix& mix) {
    static constexpr int notes[] = {84, 91, 96};
    for (std::size_t i = 0; i < std::size(notes); ++i) {
        chime(mix, {0.07 * static_cast<double>(i), 0.1, double(notes[i]), 0.8 + 0.1 * static_cast<double>(i), 0}, 0.14);
    }
}

// The machine waking up: a quick bell arpeggio, a "ta-da" on the dominant and the
// tonic, and a sparkle on top.
inline void startUp(Mix& mix) {
    static constexpr int arpeggio[] = {72, 76, 79, 84, 88, 91};
    for (std::size_t i = 0; i < std::size(arpeggio); ++i) {
        bell(mix, {0.08 * static_cast<double>(i), 0.1, double(arpeggio[i]), 0.6, 0}, 0.3);
    }
    for (const int pitch : {79, 83, 86}) {
        pulse(mix, {0.55, 0.14, double(pitch), 0.5, 0});
    }
    for (const int pitch : {72, 76, 79, 84}) {
        brass(mix, {0.75, 1.1, double(pitch), 0.55, 0});
    }
    static constexpr int sparkle[] = {96, 100, 103};
    for (std::size_t i = 0; i < std::size(sparkle); ++i) {
        chime(mix, {0.75 + 0.12 * static_cast<double>(i), 0.1, double(sparkle[i]), 0.35, 0}, 0.3);
    }
    bass(mix, {0.75, 1.0, 48, 0.7, 0});
}

// The feature's call: two triplet calls a fourth apart, then a held D major chord
// under a bell tremolo.
inline void featureFanfare(Mix& mix) {
    static constexpr ScoreNote calls[] = {
        {0, 1, 69}, {1, 1, 69}, {2, 1, 69}, {3, 3, 74},
        {6.5, 1, 72}, {7.5, 1, 72}, {8.5, 1, 72}, {9.5, 3, 77},
    };
    const double step = 0.12;
    for (const auto& n : calls) {
        brass(mix, {n.beat * step, n.beats * step, double(n.pitch), 0.8, 0});
    }
    static constexpr int rise[] = {74, 78, 81, 86};
    for (std::size_t i = 0; i < std::size(rise); ++i) {
        pulse(mix, {1.6 + 0.07 * static_cast<double>(i), 0.07, double(rise[i]), 0.5, 0});
    }
    for (const int pitch : {74, 78, 81, 86}) {
        brass(mix, {1.9, 1.0, double(pitch), 0.5, 0});
    }
    for (int i = 0; i < 14; ++i) {
        const int pitch = i % 2 == 0 ? 86 : 93;
        bell(mix, {1.9 + 0.06 * i, 0.05, double(pitch), 0.3, 0}, 0.2);
    }
    bass(mix, {1.9, 1.0, 38, 0.8, 0});
}

} // namespace sounds::tunes
