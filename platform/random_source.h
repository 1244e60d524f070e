#pragma once

#include "platform/services.h"

#include <random>

namespace platform {

// One generator of good quality, seeded once when the program starts (seeding before
// every draw from a clock would repeat draws made within one clock tick).
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // 24 random bits scaled into [0, 1): every value is exact in single precision and
    // 1.0 can never come out.
    float draw() override;

private:
    std::mt19937_64 engine_;
};

} // namespace platform
