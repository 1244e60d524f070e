#pragma once

#include <QPainter>

namespace art {

// The space symbols, each drawn centred in a reel cell.
void paintRocket(QPainter& painter);        // a rocket lifting off in smoke
void paintDish(QPainter& painter);          // a white dish aerial
void paintBandedPlanet(QPainter& painter);  // a brown banded planet
void paintShuttle(QPainter& painter);       // a space shuttle landed on its runway
void paintBluePlanet(QPainter& painter);    // the blue planet, the substitute

} // namespace art
