#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

using platform::SeededRandom;

constexpr float TwoTo24 = 16777216.0f;

// The first draws of seed 20240601 (the engine benchmark's seed) as 24-bit integers,
// worked out apart from this code by an independent implementation of splitmix64 and
// xoshiro256** checked against those generators' published reference outputs. A change
// of generator, of seeding or of the bits kept shows here.
TEST(SeededRandom, AGivenSeedDrawsItsKnownSequence)
{
    constexpr std::array<std::uint32_t, 6> first{5862928, 8274784, 15115551, 9668617, 11617122, 5730604};
    SeededRandom random(20240601);
    for (std::uint32_t want : first)
        EXPECT_EQ(random.draw() * TwoTo24, static_cast<float>(want));
}

TEST(SeededRandom, DrawsAre24BitFractionsSpreadEvenlyOverZeroToOne)
{
    SeededRandom random(7);
    constexpr int Draws = 1 << 20;
    constexpr int Buckets = 16;
    std::array<int, Buckets> counts{};
    int odd = 0;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < Draws; ++i) {
        const float r = random.draw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const float scaled = r * TwoTo24;
        ASSERT_EQ(scaled, std::floor(scaled)) << "not a multiple of 2^-24: " << r;
        ++counts[static_cast<std::size_t>(r * Buckets)];
        odd += static_cast<int>(scaled) & 1;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Each sixteenth, and the lowest of the 24 bits, within a few percent of its share:
    // many standard deviations, so only a wrong scale or shift fails.
    for (int count : counts)
        EXPECT_NEAR(count, Draws / Buckets, Draws / Buckets / 20);
    EXPECT_NEAR(odd, Draws / 2, Draws / 40);
    EXPECT_LT(lowest, 1e-4f);
    EXPECT_GT(highest, 1.0f - 1e-4f);
}

TEST(SeededRandom, GeneratorsSeededFromTheDeviceDrawApart)
{
    SeededRandom a;
    SeededRandom b;
    std::array<float, 4> fromA{};
    std::array<float, 4> fromB{};
    for (std::size_t i = 0; i < fromA.size(); ++i) {
        fromA[i] = a.draw();
        fromB[i] = b.draw();
    }
    EXPECT_NE(fromA, fromB);
}

} // namespace
