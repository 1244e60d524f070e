#pragma once

#include <QImage>

namespace art {

// The turning earth shown over a scatter that pays: frames 1..20 make one revolution,
// each turning it a twentieth further, and frame 1 is the scatter symbol itself.
constexpr int GlobeFrames = 20;
QImage globeFrame(int frame);

// The empty cell: the starry ground alone, shown over a cell to blink it off.
QImage emptyCell();

} // namespace art
