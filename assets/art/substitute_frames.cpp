#include "assets/art/substitute_frames.h"

#include "assets/art/cell.h"
#include "assets/art/fire.h"
#include "assets/art/painting.h"
#include "assets/art/space_symbols.h"
#include "assets/art/starry_ground.h"

#include <QLinearGradient>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr int RecedingFrames = 11;
constexpr int FirstBurstFrame = 12;
constexpr int EmptyFrame = 19;
constexpr int FirstBlastFrame = 20;

const QPointF CellCentre(CellSize / 2.0, CellSize / 2.0);
// Where the planet vanishes and the flash is born: a little below the blue cluster.
const QPointF FarPoint = StarClusterCentre + QPointF(0.0, 13.0);
constexpr double DotRadius = 1.3;
// Fixed noise seeds: the fire comes out the same on every build.
constexpr std::uint32_t BurstSeed = 0xB0257;
constexpr std::uint32_t BlastSeed = 0xA11CE;

// Frames 1..11: the planet's radius falls smoothly, fast at first and gently at the
// end, as a body flying away does, and its centre slides to the far point.
void paintReceding(QImage& cell, int frame)
{
    const double t = (frame - 1) / double(RecedingFrames - 1);
    const double radius = BluePlanetRadius - (BluePlanetRadius - DotRadius) * (1.0 - std::pow(1.0 - t, 1.7));
    const double travel = 1.0 - std::pow(1.0 - t, 1.4);
    const QPointF centre = CellCentre + (FarPoint - CellCentre) * travel;
    QPainter painter(&cell);
    makeSmooth(painter);
    paintBluePlanet(painter, centre, radius);
}

// Frames 12..18: the burst, a yellow-orange fireball over the whole cell that cools to
// brown smoke with glowing specks, drifts to the left and thins out into fragments.
struct BurstStep {
    double x, radius, stretch, heat, breakup, opacity, glow, streaks, embers;
};
constexpr std::array<BurstStep, EmptyFrame - FirstBurstFrame> BurstSteps{{
    {45.0, 66.0, 1.00, 0.78, 0.00, 1.00, 0.80, 0.60, 0.0},
    {41.0, 68.0, 1.03, 0.56, 0.00, 1.00, 0.40, 0.30, 0.0},
    {36.0, 70.0, 1.06, 0.44, 0.06, 1.00, 0.15, 0.10, 0.2},
    {30.0, 72.0, 1.09, 0.36, 0.18, 0.97, 0.05, 0.00, 0.4},
    {24.0, 74.0, 1.12, 0.31, 0.34, 0.94, 0.00, 0.00, 0.6},
    {18.0, 76.0, 1.15, 0.27, 0.50, 0.84, 0.00, 0.00, 0.8},
    {12.0, 78.0, 1.18, 0.24, 0.64, 0.64, 0.00, 0.00, 0.9},
}};

void paintBurst(QImage& cell, int frame)
{
    const int step = frame - FirstBurstFrame;
    const BurstStep& s = BurstSteps[static_cast<std::size_t>(step)];
    FireCloud cloud;
    cloud.centre = QPointF(s.x, CellCentre.y());
    cloud.radius = s.radius;
    cloud.stretch = s.stretch;
    cloud.heat = s.heat;
    cloud.ragged = 0.32 + 0.04 * step;
    cloud.breakup = s.breakup;
    cloud.opacity = s.opacity;
    cloud.glow = s.glow;
    cloud.streaks = s.streaks;
    cloud.embers = s.embers;
    cloud.phase = 0.22 * step;
    cloud.seed = BurstSeed;
    paintFire(cell, cloud);
}

// Frames 20..28: the blast, born at the far point, growing over the whole cell and
// settling, as it cools, into a round glowing ball where the planet will stand.
struct BlastStep {
    double travel; // from the far point (0) to the cell's centre (1)
    double radius, heat, ragged, glow, streaks, flare;
};
constexpr std::array<BlastStep, SubstituteFrames + 1 - FirstBlastFrame> BlastSteps{{
    {0.00, 3.5, 1.00, 0.10, 0.90, 0.00, 1.00},
    {0.10, 11.0, 1.05, 0.22, 1.00, 0.40, 0.70},
    {0.30, 22.0, 1.10, 0.28, 1.00, 0.50, 0.35},
    {0.60, 38.0, 1.15, 0.30, 1.00, 0.40, 0.00},
    {1.00, 64.0, 1.15, 0.30, 0.90, 0.20, 0.00},
    {1.00, 60.0, 0.82, 0.28, 0.70, 0.00, 0.00},
    {1.00, 55.0, 0.66, 0.24, 0.50, 0.00, 0.00},
    {1.00, 50.0, 0.50, 0.18, 0.35, 0.00, 0.00},
    {1.00, 46.0, 0.33, 0.12, 0.25, 0.00, 0.00},
}};

// Long thin rays crossing at the flash make it read as a point of light.
void paintFlare(QImage& cell, QPointF at, double strength)
{
    QPainter painter(&cell);
    makeSmooth(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    const double length = 9.0 + 16.0 * strength;
    for (const QPointF direction : {QPointF(1, 0), QPointF(0, 1), QPointF(0.7071, 0.7071), QPointF(0.7071, -0.7071)}) {
        const bool diagonal = direction.x() != 0.0 && direction.y() != 0.0;
        const double reach = diagonal ? length * 0.5 : length;
        QLinearGradient ray(at - direction * reach, at + direction * reach);
        const int alpha = static_cast<int>(strength * (diagonal ? 150 : 230));
        ray.setColorAt(0.0, QColor(255, 240, 200, 0));
        ray.setColorAt(0.5, QColor(255, 250, 235, alpha));
        ray.setColorAt(1.0, QColor(255, 240, 200, 0));
        painter.setPen(QPen(QBrush(ray), diagonal ? 0.9 : 1.3));
        painter.drawLine(at - direction * reach, at + direction * reach);
    }
}

void paintBlast(QImage& cell, int frame)
{
    const int step = frame - FirstBlastFrame;
    const BlastStep& s = BlastSteps[static_cast<std::size_t>(step)];
    FireCloud cloud;
    cloud.centre = FarPoint + (CellCentre - FarPoint) * s.travel;
    cloud.radius = s.radius;
    cloud.heat = s.heat;
    cloud.ragged = s.ragged;
    cloud.glow = s.glow;
    cloud.streaks = s.streaks;
    cloud.phase = 0.25 * step;
    cloud.seed = BlastSeed;
    paintFire(cell, cloud);
    if (s.flare > 0.0)
        paintFlare(cell, cloud.centre, s.flare);
}

} // namespace

QImage substituteFrame(int frame)
{
    if (frame < 1 || frame > SubstituteFrames)
        throw std::out_of_range("no substitute frame " + std::to_string(frame));
    QImage cell = starryGround();
    if (frame <= RecedingFrames)
        paintReceding(cell, frame);
    else if (frame < EmptyFrame)
        paintBurst(cell, frame);
    else if (frame > EmptyFrame)
        paintBlast(cell, frame);
    return cell;
}

} // namespace art
