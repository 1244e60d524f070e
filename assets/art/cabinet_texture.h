#pragma once

#include <QImage>

namespace art {

// Deep red lacquer with a brushed grain and metal flakes, lit from above the middle,
// as on the front of a club machine's cabinet.
QImage redLacquer(QSize size);

// Brushed steel for the button deck, its grain running across.
QImage brushedSteel(QSize size);

} // namespace art
