/*
 * Hash-based value noise. Each integer lattice point gets a repeatable value from a seed;
 * valueNoise blends the eight corners around a point, fractalNoise sums octaves of it, and grain
 * reads single lattice values.
 */
#include "assets/art/noise.h"

#include <cmath>

namespace art {

namespace {

std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7FEB352DU;
    h ^= h >> 15;
    h *= 0x846CA68BU;
    h ^= h >> 16;
    return h;
}

// Each coordinate is multiplied in and hashed in turn. The final 32-bit hash divided by 2^32 lies
// in [0, 1).
double lattice(int x, int y, int z, std::uint32_t seed)
{
    std::uint32_t h = seed;
    h = mix(h ^ static_cast<std::uint32_t>(x) * 0x9E3779B1U);
    h = mix(h ^ static_cast<std::uint32_t>(y) * 0x85EBCA77U);
    h = mix(h ^ static_cast<std::uint32_t>(z) * 0xC2B2AE3DU);
    return static_cast<double>(h) / 4294967296.0;
}

// Eases the blend so its slope is zero at cell borders, which avoids visible creases. For example,
// t = 0.25 gives 0.15625.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double lerp(double a, double b, double t) { return a + (b - a) * t; }

double valueNoise(double x, double y, double z, std::uint32_t seed)
{
    // Flooring before the cast makes negative positions round down, so -0.5 falls in cell -1 with
    // a raw weight of 0.5.
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    const double tx = smooth(x - fx), ty = smooth(y - fy), tz = smooth(z - fz);
    double plane[2];
    for (int dz = 0; dz < 2; ++dz) {
        const double top = lerp(lattice(ix, iy, iz + dz, seed), lattice(ix + 1, iy, iz + dz, seed), tx);
        const double bottom = lerp(lattice(ix, iy + 1, iz + dz, seed), lattice(ix + 1, iy + 1, iz + dz, seed), tx);
        plane[dz] = lerp(top, bottom, ty);
    }
    return lerp(plane[0], plane[1], tz);
}

} // namespace

double fractalNoise(double x, double y, double z, int octaves, std::uint32_t seed)
{
    double sum = 0.0, weight = 1.0, total = 0.0, scale = 1.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave uses its own seed. Dividing by the total of the weights keeps the result in
        // [0, 1]; four octaves, for example, total 1.875.
        sum += weight * valueNoise(x * scale, y * scale, z * scale, seed + static_cast<std::uint32_t>(octave));
        total += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    return sum / total;
}

// The seed is altered so that grain differs from fractalNoise called with the same seed.
double grain(int x, int y, std::uint32_t seed) { return lattice(x, y, 0, seed ^ 0xA5A5A5A5U); }

} // namespace art
