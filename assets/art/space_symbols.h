#pragma once

#include <QPainter>
#include <QPointF>

namespace art {

// The space symbols, each drawn centred in a reel cell.
void paintRocket(QPainter& painter);        // a rocket lifting off in smoke
void paintDish(QPainter& painter);          // a white dish aerial
void paintBandedPlanet(QPainter& painter);  // a brown banded planet
void paintShuttle(QPainter& painter);       // a space shuttle landed on its runway
void paintBluePlanet(QPainter& painter);    // the blue planet, the substitute

// The blue planet's radius in its reel cell, and the same planet drawn anywhere at any
// size, for the substitute's animation in which it recedes into the distance.
constexpr double BluePlanetRadius = 42.0;
void paintBluePlanet(QPainter& painter, QPointF centre, double radius);

} // namespace art
