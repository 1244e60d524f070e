#pragma once

#include "assets/art/colour.h"

#include <QImage>
#include <QPointF>
#include <functional>

namespace art {

// What a planet's surface looks like at one point: its colour and how much it shines
// (0 for matt rock, 1 for calm water).
struct SurfacePoint {
    Rgb colour;
    double shine = 0.0;
};

// A point on the unit sphere in the planet's own frame: y through the north pole,
// z through latitude 0, longitude 0.
struct SpherePoint {
    double x = 0.0, y = 0.0, z = 0.0;
    double latitude = 0.0, longitude = 0.0; // degrees
};

using Surface = std::function<SurfacePoint(const SpherePoint&)>;

// How the sphere is seen and lit.
struct SphereView {
    double tiltDegrees = 18.0;     // the north pole leans toward the viewer by this much
    double centreLongitude = 0.0;  // the longitude facing the viewer
    Rgb atmosphere{0.45, 0.7, 1.0}; // colour of the rim and the halo
    double rimStrength = 0.55;
    double haloWidth = 2.0;        // pixels
    double haloStrength = 0.55;
    double ambient = 0.13; // light on the night side
};

// A transparent image of the given size showing the sphere of the given radius centred
// at centre, lit from the upper left, with a soft halo outside its edge. Pixels on the
// edge average 5 x 5 samples, so it comes out smooth. Premultiplied ARGB.
QImage renderSphere(QSize size, QPointF centre, double radius, const SphereView& view, const Surface& surface);

} // namespace art
