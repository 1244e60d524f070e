#pragma once

#include "platform/services.h"

#include <array>
#include <cstdint>

namespace platform {

// One generator of good quality, seeded once when the program starts (seeding before
// every draw from a clock would repeat draws made within one clock tick).
//
// The engine is xoshiro256** (Blackman and Vigna): 256 bits of state, a period of
// 2^256 - 1, passes the usual statistical batteries, and takes a few cycles a draw, so
// that the five draws of a game cost little beside its scoring. Its state is filled
// from one 64-bit seed by splitmix64, as its authors advise, which never leaves it
// all zero.
class SeededRandom final : public RandomSource {
public:
    // Seeded from std::random_device.
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed);

    // The top 24 bits of a 64-bit output scaled into [0, 1): every value is exact in
    // single precision and 1.0 can never come out. Inline, so that a caller holding a
    // SeededRandom draws without a call.
    float draw() override { return static_cast<float>(next() >> 40) * 0x1p-24f; }

private:
    static constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    std::array<std::uint64_t, 4> state_;
};

} // namespace platform
