#pragma once

#include <algorithm>

namespace art {

// A colour with channels in [0, 1], for blending and shading before it becomes pixels.
struct Rgb {
    double r = 0.0, g = 0.0, b = 0.0;

    friend Rgb operator+(Rgb x, Rgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
    friend Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
};

constexpr Rgb rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

inline Rgb blend(Rgb from, Rgb to, double t) { return from * (1.0 - t) + to * t; }

inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Hermite step from 0 at edge0 to 1 at edge1.
inline double smoothStep(double edge0, double edge1, double x)
{
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

inline int toByte(double v) { return static_cast<int>(clamp01(v) * 255.0 + 0.5); }

} // namespace art
