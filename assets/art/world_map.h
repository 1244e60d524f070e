#pragma once

#include <QImage>

namespace art {

// The earth's surface as smooth masks, drawn once from the hand-traced outlines and
// looked up at any latitude and longitude (degrees). Each mask is 0 or 1 away from
// its edges and blends in between, so coasts come out smooth at any size.
class WorldMap {
public:
    WorldMap();

    double land(double latitude, double longitude) const;
    double shallows(double latitude, double longitude) const; // 1 at the coast, fading out to sea
    double arid(double latitude, double longitude) const;
    double ice(double latitude, double longitude) const;

private:
    QImage land_, shallows_, arid_, ice_;
};

// The one map, drawn on first use.
const WorldMap& worldMap();

} // namespace art
