/*
 * Paints the two planet symbols by giving renderSphere a function that colours each point in the
 * planet's own frame. The brown planet is sine bands, warped by noise, read through a four-stop
 * ramp, with an oval storm blended in. The blue planet has bands with noise clouds pulled toward
 * white. Each painter sets its own tilt, facing longitude, atmosphere colour and halo. It then
 * draws the cell-sized image at the painter's origin.
 */
#include "assets/art/cell.h"
#include "assets/art/noise.h"
#include "assets/art/space_symbols.h"
#include "assets/art/sphere.h"

#include <cmath>

namespace art {

namespace {

const QPointF CellCentre(CellSize / 2.0, CellSize / 2.0);

// Colour ramp through four stops, t in [0, 1].
Rgb ramp(const Rgb (&stops)[4], double t)
{
    // t is stretched over the three gaps between stops. The index is capped at 2, so t = 1 gives
    // index 2 and fraction 1, landing exactly on stops[3]. t = 0.5 gives scaled 1.5 and a colour
    // halfway between stops[1] and stops[2].
    const double scaled = clamp01(t) * 3.0;
    const int index = std::min(2, static_cast<int>(scaled));
    return blend(stops[index], stops[index + 1], scaled - index);
}

SurfacePoint bandedSurface(const SpherePoint& p)
{
    static const Rgb browns[4] = {rgb255(84, 44, 20), rgb255(146, 82, 38), rgb255(206, 156, 98), rgb255(240, 216, 170)};
    // Centring the noise on zero lets the swirl push bands both up and down.
    const double swirl = fractalNoise(p.x * 3, p.y * 10, p.z * 3, 4, 5) - 0.5;
    const double height = p.y + swirl * 0.18;
    // The inner sine varies the spacing of the bands, so they are not evenly striped.
    const double band = 0.5 + 0.5 * std::sin(height * 15.0 + 1.3 * std::sin(height * 4.0));
    Rgb colour = ramp(browns, band * 0.85 + (fractalNoise(p.x * 8, p.y * 30, p.z * 8, 3, 9) - 0.5) * 0.3);
    // A great storm in the southern belt.
    const double dx = (p.longitude - 25.0) / 22.0, dy = (p.latitude + 22.0) / 9.0;
    // This is a Gaussian in degrees centred at longitude 25 and latitude -22. The widths 22 and 9
    // make it an oval wider than tall. At its centre storm is 1, and the colour moves 85% of the
    // way to the red.
    const double storm = std::exp(-(dx * dx + dy * dy) * 1.6);
    colour = blend(colour, rgb255(196, 78, 40), storm * 0.85);
    return {colour, 0.1};
}

SurfacePoint blueSurface(const SpherePoint& p)
{
    static const Rgb blues[4] = {rgb255(8, 28, 130), rgb255(26, 84, 214), rgb255(70, 160, 250), rgb255(170, 225, 255)};
    const double swirl = fractalNoise(p.x * 3, p.y * 7, p.z * 3, 4, 17) - 0.5;
    const double height = p.y + swirl * 0.25;
    const double band = 0.5 + 0.5 * std::sin(height * 9.0 + 0.6);
    Rgb colour = ramp(blues, band * 0.75 + 0.05);
    // Only noise between 0.62 and 0.8 ramps into cloud, so clouds form patches rather than
    // covering the whole planet.
    const double cloud = smoothStep(0.62, 0.8, fractalNoise(p.x * 4, p.y * 12, p.z * 4, 4, 23));
    colour = blend(colour, rgb255(235, 248, 255), cloud * 0.8);
    // Its shine of 0.35 gives a stronger highlight than the banded planet's 0.1.
    return {colour, 0.35};
}

} // namespace

void paintBandedPlanet(QPainter& painter)
{
    SphereView view;
    view.tiltDegrees = 14.0;
    view.centreLongitude = 10.0;
    view.atmosphere = rgb255(255, 200, 140);
    view.rimStrength = 0.35;
    view.haloStrength = 0.3;
    // Radius 38 makes this planet a little smaller than the blue one (BluePlanetRadius 42).
    painter.drawImage(0, 0, renderSphere(QSize(CellSize, CellSize), CellCentre, 38.0, view, bandedSurface));
}

// The one-argument overload forwards the cell centre and BluePlanetRadius.
void paintBluePlanet(QPainter& painter) { paintBluePlanet(painter, CellCentre, BluePlanetRadius); }

void paintBluePlanet(QPainter& painter, QPointF centre, double radius)
{
    SphereView view;
    view.tiltDegrees = -10.0;
    view.centreLongitude = 0.0;
    view.atmosphere = rgb255(140, 225, 255);
    view.rimStrength = 0.75;
    view.haloWidth = 1.6;
    view.haloStrength = 0.8;
    // The image is cell-sized and drawn at (0, 0), so centre and radius are in cell pixels. Any
    // part of a planet reaching past the cell is cut off.
    painter.drawImage(0, 0, renderSphere(QSize(CellSize, CellSize), centre, radius, view, blueSurface));
}

} // namespace art
