/*
 * Paints each frame of the turning earth over the starry ground; frame 1 is unturned and frame 20
 * is turned 342 degrees.
 */
#include "assets/art/globe_frames.h"

#include "assets/art/globe.h"
#include "assets/art/painting.h"
#include "assets/art/starry_ground.h"

namespace art {

QImage globeFrame(int frame)
{
    QImage cell = starryGround();
    QPainter painter(&cell);
    makeSmooth(painter);
    paintEarth(painter, 360.0 * (frame - 1) / GlobeFrames);
    return cell;
}

QImage emptyCell() { return starryGround(); }

} // namespace art
