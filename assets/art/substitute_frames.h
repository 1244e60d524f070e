#pragma once

#include <QImage>

namespace art {

// The substitute's animation, one loop of 28 frames over the starry ground:
//  1-11  the blue planet, frame 1 exactly as the strips show it, recedes toward a point
//        below the blue star cluster and dwindles to a dot;
// 12-18  a yellow-orange burst fills the cell, darkens to brown, drifts to the left and
//        breaks into fragments;
// 19     the empty cell;
// 20-28  a flash below the cluster swells into a white-hot blast that fills the cell,
//        then cools through yellow to orange-brown, out of which frame 1's planet comes.
constexpr int SubstituteFrames = 28;
QImage substituteFrame(int frame); // frame 1..28, else std::out_of_range

} // namespace art
