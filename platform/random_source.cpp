#include "platform/random_source.h"

#include <random>

namespace platform {

namespace {

// splitmix64: each call steps `x` by the golden-ratio increment and returns a well-mixed
// 64-bit value of it.
std::uint64_t splitmix64(std::uint64_t& x)
{
    x += 0x9E3779B97F4A7C15;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

std::uint64_t deviceSeed()
{
    std::random_device device;
    const std::uint64_t high = device();
    return (high << 32) | device();
}

} // namespace

SeededRandom::SeededRandom() : SeededRandom(deviceSeed()) {}

SeededRandom::SeededRandom(std::uint64_t seed)
{
    for (std::uint64_t& word : state_)
        word = splitmix64(seed);
}

} // namespace platform
