#pragma once

#include <QImage>
#include <QPainter>

namespace art {

// The earth as it stands in a reel cell: 80 pixels across, centred in the 90 x 90
// cell, with its halo. turnDegrees turns it eastward from its rest position, which
// faces the Americas, so that the continents drift from left to right as it grows.
void paintEarth(QPainter& painter, double turnDegrees);

// The same earth at any size: a transparent square image with the globe of the given
// radius in its middle.
QImage earthImage(int size, double radius, double turnDegrees);

} // namespace art
