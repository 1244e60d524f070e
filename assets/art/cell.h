#pragma once

namespace art {

// Every reel symbol, strip cell and animation frame is a square of this many pixels.
constexpr int CellSize = 90;

} // namespace art
