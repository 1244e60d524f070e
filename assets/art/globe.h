#pragma once

#include "assets/art/sphere.h"

#include <QImage>
#include <QPainter>

namespace art {

// The earth as it stands in a reel cell: 80 pixels across, centred in the 90 x 90
// cell, with its halo. turnDegrees turns it eastward from its rest position, which
// faces the Americas, so that the continents drift from left to right as it grows.
void paintEarth(QPainter& painter, double turnDegrees);

// The earth's surface: oceans, continents, deserts, ice and a few clouds.
SurfacePoint earthSurface(const SpherePoint& point);

// How the earth is seen when turned by turnDegrees from its rest position.
SphereView earthView(double turnDegrees);

} // namespace art
