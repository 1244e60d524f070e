#pragma once

#include <QImage>

namespace art {

// The strip picture of reel 1..5: its 27 cells stacked, cell 0 at the top.
QImage stripPicture(int reel);

} // namespace art
