#pragma once

#include <QImage>

namespace art {

// The window's icon: a small globe in a few flat colours, 30 x 30 pixels with at most
// 256 palette entries, transparent round the globe.
QImage windowIcon();

} // namespace art
