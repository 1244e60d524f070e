#pragma once

#include "effects.h"
#include "riff_writer.h"
#include "synth.h"
#include "tunes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

// The machine's 18 sounds: each one's format and length, its music, and the chunks
// its WAVE image carries.
namespace sounds {

struct SoundFormat {
    int number;
    std::uint32_t rate; // Hz
    std::uint16_t channels;
    std::uint16_t bitsPerSample;
    double seconds; // to the hundredth
    const char* title;
};

inline constexpr std::array<SoundFormat, 18> soundFormats{{
    {101, 11025, 1, 8, 5.30, "Win 300"},
    {102, 11025, 1, 8, 3.02, "Feature"},
    {103, 11025, 1, 8, 1.39, "Win 15"},
    {104, 11025, 1, 8, 2.03, "Start-up"},
    {105, 11025, 1, 8, 22.83, "Win 1000"},
    {106, 11025, 1, 8, 0.68, "Take win"},
    {107, 11025, 1, 8, 0.35, "No credit"},
    {108, 11025, 1, 8, 1.16, "Gamble lost"},
    {109, 11025, 1, 8, 0.50, "Win 5"},
    {110, 44100, 2, 16, 0.34, "Red wins"},
    {111, 44100, 2, 16, 0.57, "Black wins"},
    {112, 11025, 1, 8, 12.95, "Win 600"},
    {113, 44100, 2, 16, 0.28, "Reel stop"},
    {114, 22050, 1, 8, 0.22, "Scatter on reel 1"},
    {115, 22050, 1, 8, 0.23, "Scatter on reel 2"},
    {116, 22050, 1, 8, 0.34, "Scatter on reel 3"},
    {117, 22050, 1, 8, 0.35, "Scatter on reel 4"},
    {118, 22050, 1, 8, 0.26, "Scatter on reel 5"},
}};

// How far below full scale every sound peaks, so that no sample ever clips.
inline constexpr double peakLevel = 0.85;

inline const SoundFormat& soundFormat(int number) {
    const auto found = std::find_if(soundFormats.begin(), soundFormats.end(),
                                    [number](const SoundFormat& f) { return f.number == number; });
    if (found == soundFormats.end()) {
        throw std::out_of_range("no sound " + std::to_string(number));
    }
    return *found;
}

inline std::string resourceName(int number) { return "RESOURCE_ID_" + std::to_string(number); }

// Whole frames nearest the length, so that the data's bytes over the bytes per second
// round to exactly the hundredths given.
inline std::size_t frameCount(const SoundFormat& format) {
    return static_cast<std::size_t>(std::llround(format.seconds * format.rate));
}

inline void compose(int number, Mix& mix) {
    switch (number) {
    case 101: tunes::win300(mix); break;
    case 102: tunes::featureFanfare(mix); break;
    case 103: tunes::win15(mix); break;
    case 104: tunes::startUp(mix); break;
    case 105: tunes::win1000(mix); break;
    case 106: tunes::takeWin(mix); break;
    case 107: effects::noCredit(mix); break;
    case 108: effects::gambleLose(mix); break;
    case 109: tunes::win5(mix); break;
    case 110: effects::redWin(mix); break;
    case 111: effects::blackWin(mix); break;
    case 112: tunes::win600(mix); break;
    case 113: effects::reelStop(mix); break;
    default: effects::scatterStop(mix, number - 113, soundFormat(number).seconds); break;
    }
}

// The complete RIFF WAVE image of sound `number` (101 to 118).
inline Bytes makeSound(int number) {
    const SoundFormat& format = soundFormat(number);
    Mix mix(format.rate, format.channels, frameCount(format));
    compose(number, mix);
    mix.finish(peakLevel);
    Chunk fmt = pcmFormatChunk(format.rate, format.channels, format.bitsPerSample);
    Chunk data = dataChunk(mix.pcm(format.bitsPerSample));
    switch (number) {
    case 102: return riffWaveImage({fmt, data, infoListChunk(format.title)});
    case 104: return riffWaveImage({displayTextChunk(format.title), infoListChunk(format.title), fmt, data});
    default: return riffWaveImage({fmt, data});
    }
}

} // namespace sounds
