#pragma once

#include <QImage>
#include <QPointF>
#include <cstdint>

namespace art {

// A ball of burning gas: a ragged, billowing cloud whose colour follows its heat, from
// white at the core of a fresh blast through yellow and orange to brown smoke, and which
// lights the space round it. The noise is sampled in the cloud's own frame, scaled by its
// radius, so that a cloud moved or grown from one frame to the next keeps its shapes, and
// a change of phase makes them churn.
struct FireCloud {
    QPointF centre;
    double radius = 40.0;  // pixels; the ragged edge lies about here
    double stretch = 1.0;  // the cloud is this much wider than high
    double heat = 1.0;     // 1 white-hot core, 0.6 yellow, 0.4 orange, 0 cold brown smoke; above 1 white throughout
    double ragged = 0.35;  // how far the billows push the edge in and out, as a share of the radius
    double breakup = 0.0;  // 0 one cloud; toward 1 fewer and smaller fragments with space between
    double streaks = 0.0;  // 0 none; toward 1 the edge shoots out in rays, as in the first moment of a blast
    double embers = 0.0;   // 0 none; toward 1 the cooling smoke keeps glowing orange specks
    double opacity = 1.0;  // how much of the ground the cloud hides where it is dense
    double glow = 0.0;     // strength of the light thrown round it
    double phase = 0.0;    // time, in the noise's own units
    std::uint32_t seed = 0;
};

// Lays the cloud over the picture, which must be in Format_RGB32. Pixels are averaged
// over 2 x 2 samples, so that the edges of fragments come out smooth.
void paintFire(QImage& picture, const FireCloud& cloud);

} // namespace art
