#pragma once

#include <QImage>
#include <QPointF>

namespace art {

// The ground of every reel cell: a black star field with a small cluster of bright
// blue stars above the middle. Every cell uses the same field, so that a picture
// laid over a cell (the turning globe, the empty cell) joins it without a seam.
QImage starryGround();

// Where the blue cluster stands: the point the substitute recedes toward lies below it.
constexpr QPointF StarClusterCentre(46.0, 26.0);

} // namespace art
