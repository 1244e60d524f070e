#include "platform/random_source.h"

namespace platform {

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

float SeededRandom::draw()
{
    constexpr float scale = 1.0f / 16777216.0f; // 2^-24
    return static_cast<float>(engine_() >> 40) * scale;
}

} // namespace platform
