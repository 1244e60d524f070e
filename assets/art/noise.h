#pragma once

#include <cstdint>

namespace art {

// Smooth value noise in several octaves, each twice as fine and half as strong; in
// [0, 1]. Three dimensions let a sphere's surface be textured without a seam at the
// date line.
double fractalNoise(double x, double y, double z, int octaves, std::uint32_t seed);

// A repeatable number in [0, 1) for an integer position, for fine grain.
double grain(int x, int y, std::uint32_t seed);

} // namespace art
