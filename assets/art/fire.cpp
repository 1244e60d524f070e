#include "assets/art/fire.h"

#include "assets/art/colour.h"
#include "assets/art/noise.h"

#include <array>
#include <cmath>

namespace art {

namespace {

constexpr int SamplesPerSide = 2;
constexpr double BillowScale = 2.1;
constexpr double PuffScale = 4.2;
// The step toward the light (upper left) at which the puffs' relief is read.
constexpr double ReliefStep = 0.05;

struct HeatStop {
    double heat;
    Rgb colour;
};

// The colours of burning gas as it cools.
constexpr std::array<HeatStop, 7> HeatColours{{
    {0.00, rgb255(26, 15, 10)},    // cold smoke
    {0.18, rgb255(84, 42, 20)},    // brown
    {0.35, rgb255(156, 62, 18)},   // rust
    {0.50, rgb255(230, 110, 26)},  // orange
    {0.65, rgb255(255, 174, 48)},  // yellow-orange
    {0.80, rgb255(255, 228, 112)}, // yellow
    {1.00, rgb255(255, 255, 240)}, // white-hot
}};

Rgb heatColour(double heat)
{
    const double h = clamp01(heat);
    for (std::size_t i = 1; i < HeatColours.size(); ++i)
        if (h <= HeatColours[i].heat) {
            const HeatStop& low = HeatColours[i - 1];
            const HeatStop& high = HeatColours[i];
            return blend(low.colour, high.colour, (h - low.heat) / (high.heat - low.heat));
        }
    return HeatColours.back().colour;
}

// Value noise gathers round 0.5; this spreads it over [-1, 1].
double spread(double noise) { return std::clamp((noise - 0.5) * 3.2, -1.0, 1.0); }

// What the cloud does at one sample: its colour, how much of the ground it hides, and
// the light it throws there.
struct FireSample {
    Rgb colour;
    double cover = 0.0;
    Rgb light;
};

// Rays: noise that changes fast round the centre and slowly outward.
double rays(const FireCloud& c, double u, double v, double distance)
{
    const double angle = std::atan2(v, u);
    return spread(fractalNoise(std::cos(angle) * 3.5, std::sin(angle) * 3.5, distance * 0.7 - c.phase, 3, c.seed + 3));
}

FireSample sampleFire(const FireCloud& c, double x, double y)
{
    const double u = (x - c.centre.x()) / (c.radius * c.stretch);
    const double v = (y - c.centre.y()) / c.radius;
    const double distance = std::hypot(u, v);

    FireSample sample;
    // The light is warmer than the gas: the white core is small, the glow is its orange spill.
    sample.light = heatColour(0.48 + 0.16 * c.heat) * (c.glow * 0.6 * std::exp(-distance * distance * 1.4));
    if (distance > 1.0 + c.ragged + c.streaks * 0.4)
        return sample;

    const double billows = spread(fractalNoise(u * BillowScale + 11.0, v * BillowScale, c.phase, 5, c.seed));
    double edge = distance + c.ragged * billows;
    if (c.streaks > 0.0)
        edge -= c.streaks * 0.35 * std::max(0.0, rays(c, u, v, distance)) * smoothStep(0.3, 0.9, distance);
    double density = smoothStep(1.0, 0.72, edge);
    if (c.breakup > 0.0) {
        const double clumps = 0.5 + 0.5 * spread(fractalNoise(u * 2.8 - 5.0, v * 2.8 + 3.0, c.phase + 20.0, 3, c.seed + 2));
        const double threshold = c.breakup * 0.9;
        density *= smoothStep(threshold - 0.08, threshold + 0.14, clumps);
    }
    if (density <= 0.0)
        return sample;

    // Puffs lit from the upper left, like the planets: a puff rising toward the light
    // catches it, one falling away lies in shadow. Fire in shadow looks cooler, not
    // greyer, so the relief shifts the heat; only cold smoke is darkened.
    const auto puffAt = [&](double pu, double pv) {
        return fractalNoise(pu * PuffScale, pv * PuffScale - 7.0, c.phase * 1.5, 4, c.seed + 1);
    };
    const double puff = puffAt(u, v);
    const double relief = std::clamp((puffAt(u - ReliefStep, v - ReliefStep) - puff) * 8.0, -1.0, 1.0);

    const double inner = clamp01(1.0 - edge);
    // The thin fringe is cooler, so that it fades out through orange and red, as flames do.
    const double temperature =
        c.heat * (0.62 + 0.5 * inner) + 0.16 * spread(puff) + 0.1 * relief - 0.3 * (1.0 - density);
    const double shading = 1.0 + 0.25 * relief * (1.0 - c.heat);
    Rgb colour = heatColour(temperature) * shading;
    if (c.embers > 0.0) {
        const double specks = fractalNoise(u * 9.0 + 4.0, v * 9.0, c.phase * 2.0, 3, c.seed + 4);
        colour = colour + heatColour(0.58) * (c.embers * 0.55 * smoothStep(0.6, 0.78, specks));
    }
    sample.colour = Rgb{clamp01(colour.r), clamp01(colour.g), clamp01(colour.b)};
    sample.cover = density * c.opacity;
    return sample;
}

} // namespace

void paintFire(QImage& picture, const FireCloud& cloud)
{
    constexpr double weight = 1.0 / (SamplesPerSide * SamplesPerSide);
    for (int py = 0; py < picture.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(py));
        for (int px = 0; px < picture.width(); ++px) {
            const Rgb ground = rgb255(qRed(line[px]), qGreen(line[px]), qBlue(line[px]));
            Rgb sum;
            for (int sy = 0; sy < SamplesPerSide; ++sy)
                for (int sx = 0; sx < SamplesPerSide; ++sx) {
                    const FireSample s =
                        sampleFire(cloud, px + (sx + 0.5) / SamplesPerSide, py + (sy + 0.5) / SamplesPerSide);
                    sum = sum + (blend(ground, s.colour, s.cover) + s.light) * weight;
                }
            line[px] = qRgb(toByte(sum.r), toByte(sum.g), toByte(sum.b));
        }
    }
}

} // namespace art
