/*
 * Colours the earth's surface point by point from the world map and noise, and sets the view from
 * which the sphere renderer paints it. earthSurface blends ocean, land colour and cloud.
 * paintEarth passes it, together with earthView, to renderSphere, which paints one square cell.
 */
#include "assets/art/globe.h"

#include "assets/art/cell.h"
#include "assets/art/noise.h"
#include "assets/art/world_map.h"

#include <cmath>

namespace art {

namespace {

constexpr double RestLongitude = -80.0; // the Americas face the viewer
constexpr double Radius = 40.0;

Rgb landColour(const SpherePoint& p, const WorldMap& map)
{
    const double texture = fractalNoise(p.x * 7 + 3, p.y * 7, p.z * 7, 4, 11);
    const Rgb lush = blend(rgb255(28, 110, 38), rgb255(84, 150, 52), texture);
    const Rgb dry = blend(rgb255(150, 112, 62), rgb255(200, 164, 104), texture);
    // The map's aridity is jittered by up to 0.3 either way using the same texture, so desert
    // edges are ragged rather than following the map exactly.
    const double dryness = smoothStep(0.2, 0.95, map.arid(p.latitude, p.longitude) + (texture - 0.5) * 0.6);
    Rgb ground = blend(lush, dry, dryness);
    // From about 55 degrees latitude, north or south, land turns towards grey tundra. The shift is
    // complete by 72 degrees and blends in at most 70 per cent.
    const double north = smoothStep(55.0, 72.0, std::abs(p.latitude));
    ground = blend(ground, rgb255(118, 122, 92), north * 0.7);
    return blend(ground, rgb255(236, 242, 250), map.ice(p.latitude, p.longitude));
}

} // namespace

SurfacePoint earthSurface(const SpherePoint& p)
{
    const WorldMap& map = worldMap();
    const double shallows = map.shallows(p.latitude, p.longitude);
    const Rgb ocean = blend(rgb255(10, 44, 138), rgb255(34, 120, 206), shallows * 0.8);
    const double land = smoothStep(0.35, 0.65, map.land(p.latitude, p.longitude));
    // Points with no land skip landColour and its noise entirely.
    Rgb colour = land > 0.0 ? blend(ocean, landColour(p, map), land) : ocean;

    const double cloudiness = fractalNoise(p.x * 3.5 - 7, p.y * 5, p.z * 3.5, 5, 29);
    const double cloud = smoothStep(0.62, 0.8, cloudiness) * 0.7;
    colour = blend(colour, rgb255(250, 252, 255), cloud);
    // The second value is 0.55 over clear ocean and falls to zero over full land or full cloud.
    return {colour, 0.55 * (1.0 - land) * (1.0 - cloud)};
}

SphereView earthView(double turnDegrees)
{
    SphereView view;
    view.tiltDegrees = 20.0;
    // turnDegrees is subtracted from the rest longitude, so a turn of 90 puts longitude -170 in
    // the middle of the view.
    view.centreLongitude = RestLongitude - turnDegrees;
    view.atmosphere = rgb255(110, 180, 255);
    return view;
}

void paintEarth(QPainter& painter, double turnDegrees)
{
    const QPointF centre(CellSize / 2.0, CellSize / 2.0);
    painter.drawImage(0, 0, renderSphere(QSize(CellSize, CellSize), centre, Radius, earthView(turnDegrees), earthSurface));
}

} // namespace art
