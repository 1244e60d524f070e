/*
 * Makes the two procedural textures of the cabinet, pixel by pixel into RGB32 images. redLacquer()
 * mixes three noise layers (mottle, brush and flakes), darkens them toward the sides and the
 * bottom, and multiplies in a quilted diamond pattern. It then maps the tone through blends from
 * dark to bright red. brushedSteel() combines a vertical cosine sheen with streaky noise and grain
 * between two steel greys.
 */
#include "assets/art/cabinet_texture.h"

#include "assets/art/colour.h"
#include "assets/art/noise.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double QuiltStep = 30.0; // pixels between the seams of the padded diamonds

// The padding of a club cabinet: diamonds that swell between sunken seams, the upper
// left of each seam catching the light.
double quilt(int x, int y)
{
    // Rotates the axes by 45 degrees, so seams run diagonally every 30 pixels along each diagonal.
    const double u = (x + y) / QuiltStep, v = (x - y) / QuiltStep;
    const double du = u - std::floor(u), dv = v - std::floor(v);
    // Zero on a seam, where du or dv is 0, and at most 1 in a diamond's middle, where both are
    // 0.5.
    const double swell = std::sin(du * std::numbers::pi) * std::sin(dv * std::numbers::pi);
    // Ranges from 0.82 on the seams to 1.08 in the middle of a diamond.
    return 0.82 + 0.26 * std::sqrt(swell);
}

} // namespace

QImage redLacquer(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const double halfWidth = size.width() / 2.0;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double mottle = fractalNoise(x / 70.0, y / 70.0, 0.5, 5, 3);
            const double brush = fractalNoise(x / 140.0, y / 1.6, 7.3, 3, 5);
            const double flake = grain(x, y, 7);
            const double across = (x - halfWidth) / halfWidth;
            // Darkens by up to 32% at the left and right edges and by up to 22% toward the bottom.
            const double light = 1.0 - 0.32 * across * across - 0.22 * y / size.height();
            const double tone = (0.5 * mottle + 0.35 * brush + 0.15 * flake) * light * quilt(x, y);
            Rgb colour = blend(rgb255(52, 0, 6), rgb255(150, 8, 22), smoothStep(0.15, 0.55, tone));
            colour = blend(colour, rgb255(232, 52, 56), smoothStep(0.5, 0.8, tone));
            // Only the rare highest grain values become bright flecks.
            if (flake > 0.994)
                colour = blend(colour, rgb255(255, 170, 150), 0.3);
            line[x] = qRgb(toByte(colour.r), toByte(colour.g), toByte(colour.b));
        }
    }
    return image;
}

QImage brushedSteel(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The sheen peaks at 30% of the height, where the cosine's argument is 0, and falls off
        // above and below.
        const double sheen = 0.5 + 0.5 * std::cos((y / static_cast<double>(size.height()) - 0.3) * 3.0);
        for (int x = 0; x < size.width(); ++x) {
            const double brush = fractalNoise(x / 90.0, y / 1.2, 2.1, 3, 13);
            const double tone = 0.45 * sheen + 0.4 * brush + 0.15 * grain(x, y, 17);
            const Rgb colour = blend(rgb255(112, 116, 128), rgb255(232, 236, 244), tone);
            line[x] = qRgb(toByte(colour.r), toByte(colour.g), toByte(colour.b));
        }
    }
    return image;
}

} // namespace art
