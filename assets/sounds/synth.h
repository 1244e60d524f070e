#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

// The synthesiser behind every sound of the machine: sine partials with their own
// envelopes, and a little filtered noise, mixed into one buffer per channel.
// Header-only so that the tests can build the very same sounds the program carries.
namespace sounds {

// One sine partial, from its start to the end of its release.
struct Tone {
    double start = 0;        // seconds into the sound
    double hold = 0.1;       // seconds from the start to the release
    double release = 0.02;   // seconds to fall to silence after the hold
    double frequency = 440;  // Hz
    double amplitude = 1;
    double attack = 0.005;   // seconds to rise to full level
    double decay = 0;        // time constant of the fall after the attack; 0 holds the level
    double glide = 0;        // octaves per second; negative falls
    double vibratoRate = 0;  // Hz
    double vibratoDepth = 0; // fraction of the frequency
    double vibratoDelay = 0; // seconds before the vibrato sets in
    // The "wah": the level opens from (1 - swellDepth) to full and closes again,
    // swellRate times a second, starting closed.
    double swellRate = 0;
    double swellDepth = 0;
    double pan = 0;          // -1 left to 1 right; ignored in mono
};

// A burst of low-passed noise, for knocks and clicks.
struct Noise {
    double start = 0;
    double length = 0.05;
    double amplitude = 1;
    double decay = 0.01;    // time constant of the fall
    double cutoff = 2000;   // Hz of the one-pole low-pass
    double pan = 0;
    std::uint32_t seed = 1; // the same seed gives the same burst, build after build
};

class Mix {
public:
    Mix(std::uint32_t rate, std::uint16_t channels, std::size_t frames)
        : rate_(rate), channels_(channels, std::vector<double>(frames, 0.0)) {}

    std::size_t frames() const { return channels_.front().size(); }

    void add(const Tone& tone) {
        const double end = tone.hold + tone.release;
        const double highest = tone.frequency * std::max(1.0, std::exp2(tone.glide * end))
                               * (1.0 + tone.vibratoDepth);
        // A partial the sample rate cannot carry would fold back as a false tone: leave it out.
        if (highest >= 0.45 * rate_ || tone.amplitude <= 0.0) {
            return;
        }
        const auto first = frameAt(tone.start);
        const auto last = std::min(frames(), frameAt(tone.start + end));
        const auto gains = panGains(tone.pan);
        double phase = 0.0;
        for (auto frame = first; frame < last; ++frame) {
            const double t = secondsAt(frame) - tone.start;
            const double level = tone.amplitude * envelope(tone, t);
            const double sample = level * std::sin(phase);
            for (std::size_t c = 0; c < channels_.size(); ++c) {
                channels_[c][frame] += sample * gains[c];
            }
            double frequency = tone.frequency * std::exp2(tone.glide * t);
            if (tone.vibratoDepth > 0.0 && t > tone.vibratoDelay) {
                frequency *= 1.0 + tone.vibratoDepth * std::sin(twoPi * tone.vibratoRate * (t - tone.vibratoDelay));
            }
            phase = std::fmod(phase + twoPi * frequency / rate_, twoPi);
        }
    }

    void add(const Noise& noise) {
        const auto first = frameAt(noise.start);
        const auto last = std::min(frames(), frameAt(noise.start + noise.length));
        const auto gains = panGains(noise.pan);
        const double smoothing = 1.0 - std::exp(-twoPi * noise.cutoff / rate_);
        std::uint32_t state = noise.seed;
        double filtered = 0.0;
        for (auto frame = first; frame < last; ++frame) {
            state = state * 1664525u + 1013904223u; // the classic 32-bit LCG: fixed, portable
            const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
            filtered += smoothing * (white - filtered);
            const double t = secondsAt(frame) - noise.start;
            const double level = noise.amplitude * std::min(1.0, t / 0.001) * std::exp(-t / noise.decay);
            for (std::size_t c = 0; c < channels_.size(); ++c) {
                channels_[c][frame] += level * filtered * gains[c];
            }
        }
    }

    // Scales the mix so that its loudest sample sits at `peak` of full scale, and fades
    // the last few milliseconds so that a ringing tail never ends in a click.
    void finish(double peak) {
        double loudest = 0.0;
        for (const auto& samples : channels_) {
            for (const double s : samples) {
                loudest = std::max(loudest, std::abs(s));
            }
        }
        const double scale = loudest > 0.0 ? peak / loudest : 0.0;
        const auto fade = std::min(frames(), frameAt(0.008));
        for (auto& samples : channels_) {
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const std::size_t fromEnd = samples.size() - 1 - i;
                const double tail = fromEnd < fade ? static_cast<double>(fromEnd) / static_cast<double>(fade) : 1.0;
                samples[i] *= scale * tail;
            }
        }
    }

    // Interleaved PCM: 8-bit unsigned centred at 128, or 16-bit signed little-endian.
    std::vector<std::uint8_t> pcm(std::uint16_t bitsPerSample) const {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(frames() * channels_.size() * (bitsPerSample / 8u));
        for (std::size_t frame = 0; frame < frames(); ++frame) {
            for (const auto& samples : channels_) {
                const double s = std::clamp(samples[frame], -1.0, 1.0);
                if (bitsPerSample == 8) {
                    bytes.push_back(static_cast<std::uint8_t>(128 + std::lround(s * 127.0)));
                } else {
                    const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0)));
                    bytes.push_back(static_cast<std::uint8_t>(value & 0xFFu));
                    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
                }
            }
        }
        return bytes;
    }

private:
    static constexpr double twoPi = 2.0 * std::numbers::pi;

    std::size_t frameAt(double seconds) const {
        return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate_));
    }
    double secondsAt(std::size_t frame) const { return static_cast<double>(frame) / rate_; }

    // Equal-power panning, so a note keeps its loudness wherever it sits.
    std::vector<double> panGains(double pan) const {
        if (channels_.size() == 1) {
            return {1.0};
        }
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        return {std::cos(angle) * std::numbers::sqrt2, std::sin(angle) * std::numbers::sqrt2};
    }

    static double envelope(const Tone& tone, double t) {
        double level = tone.attack > 0.0 ? std::min(1.0, t / tone.attack) : 1.0;
        if (tone.decay > 0.0 && t > tone.attack) {
            level *= std::exp(-(t - tone.attack) / tone.decay);
        }
        if (t > tone.hold) {
            level *= tone.release > 0.0 ? std::max(0.0, 1.0 - (t - tone.hold) / tone.release) : 0.0;
        }
        if (tone.swellDepth > 0.0) {
            level *= 1.0 - tone.swellDepth * (0.5 + 0.5 * std::cos(twoPi * tone.swellRate * t));
        }
        return level;
    }

    std::uint32_t rate_;
    std::vector<std::vector<double>> channels_;
};

} // namespace sounds
