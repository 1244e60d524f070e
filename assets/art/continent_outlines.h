#pragma once

#include <QPointF>
#include <vector>

namespace art {

// A closed outline on the map, each point (longitude, latitude) in degrees.
using Outline = std::vector<QPointF>;

// The land of the earth, traced coarsely by hand: enough for a globe 80 pixels across.
const std::vector<Outline>& landOutlines();

// Inland seas cut out of the land.
const std::vector<Outline>& inlandSeaOutlines();

// The great deserts and dry plains, painted brown on the globe.
const std::vector<Outline>& aridOutlines();

// The ice sheets of Greenland and Antarctica, painted white.
const std::vector<Outline>& iceOutlines();

} // namespace art
