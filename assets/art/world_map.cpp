/*
 * Turns the traced outlines into grayscale masks on a longitude-by-latitude grid at two pixels per
 * degree. The land mask gets inland seas cut out of it. The arid mask is blurred, and a shallows
 * mask is built by widening and blurring the coast. Lookups sample these masks bilinearly,
 * wrapping in longitude. One map is built lazily and shared through worldMap.
 */
#include "assets/art/world_map.h"

#include "assets/art/continent_outlines.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

constexpr int PixelsPerDegree = 2;
constexpr int MapWidth = 360 * PixelsPerDegree;
constexpr int MapHeight = 180 * PixelsPerDegree;

QPolygonF onMap(const Outline& outline)
{
    QPolygonF polygon;
    for (const QPointF& point : outline)
        polygon << QPointF((point.x() + 180.0) * PixelsPerDegree, (90.0 - point.y()) * PixelsPerDegree);
    return polygon;
}

QImage blankMask()
{
    QImage mask(MapWidth, MapHeight, QImage::Format_Grayscale8);
    mask.fill(0);
    return mask;
}

// With penWidth 0 only the interior is filled. A positive width also strokes the outline, which
// widens the shape by half the pen on every side.
void paintOutlines(QImage& mask, const std::vector<Outline>& outlines, const QColor& colour, qreal penWidth = 0)
{
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(penWidth > 0 ? QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    for (const Outline& outline : outlines)
        painter.drawPolygon(onMap(outline));
}

// Three passes of a box blur spread the mask into a soft falloff.
QImage blurred(const QImage& mask, int radius)
{
    // The mask is copied into ints for the passes and written back as bytes at the end. Each value
    // is an average of 0..255 values, so it stays in that range.
    std::vector<int> values(static_cast<std::size_t>(MapWidth * MapHeight));
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            values[static_cast<std::size_t>(y * MapWidth + x)] = mask.constScanLine(y)[x];
    auto at = [&](int x, int y) -> int& { return values[static_cast<std::size_t>(y * MapWidth + x)]; };
    const int span = 2 * radius + 1;
    // Each pass blurs rows, then columns, with a box of span 2*radius+1 (13 for radius 6). Three
    // passes give a softer, rounder falloff than a single box would.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < MapHeight; ++y) {
            std::vector<int> row(MapWidth);
            for (int x = 0; x < MapWidth; ++x) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += at((x + k + MapWidth) % MapWidth, y);
                // Integer division truncates, so each pass can shave a fraction off each value.
                row[static_cast<std::size_t>(x)] = sum / span;
            }
            for (int x = 0; x < MapWidth; ++x)
                at(x, y) = row[static_cast<std::size_t>(x)];
        }
        for (int x = 0; x < MapWidth; ++x) {
            std::vector<int> column(MapHeight);
            for (int y = 0; y < MapHeight; ++y) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += at(x, std::clamp(y + k, 0, MapHeight - 1));
                column[static_cast<std::size_t>(y)] = sum / span;
            }
            for (int y = 0; y < MapHeight; ++y)
                at(x, y) = column[static_cast<std::size_t>(y)];
        }
    }
    QImage result = blankMask();
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            result.scanLine(y)[x] = static_cast<uchar>(at(x, y));
    return result;
}

// Bilinear look-up; the map wraps round in longitude.
double sample(const QImage& mask, double latitude, double longitude)
{
    // The half-pixel shift samples at pixel centres. Longitude 180 gives fx 719.5, which blends
    // column 719 with column 0 across the wrap.
    const double fx = (longitude + 180.0) * PixelsPerDegree - 0.5;
    const double fy = std::clamp((90.0 - latitude) * PixelsPerDegree - 0.5, 0.0, MapHeight - 1.0);
    const double x0 = std::floor(fx), y0 = std::floor(fy);
    const double tx = fx - x0, ty = fy - y0;
    // Adding MapWidth before the second modulo keeps negative columns in range. Longitude -180
    // gives x0 = -1, and left becomes 719.
    const int left = (static_cast<int>(x0) % MapWidth + MapWidth) % MapWidth;
    const int right = (left + 1) % MapWidth;
    const int top = static_cast<int>(y0);
    const int bottom = std::min(top + 1, MapHeight - 1);
    auto value = [&](int x, int y) { return mask.constScanLine(y)[x] / 255.0; };
    const double upper = value(left, top) * (1 - tx) + value(right, top) * tx;
    const double lower = value(left, bottom) * (1 - tx) + value(right, bottom) * tx;
    return upper * (1 - ty) + lower * ty;
}

} // namespace

WorldMap::WorldMap() : land_(blankMask()), arid_(blankMask()), ice_(blankMask())
{
    paintOutlines(land_, landOutlines(), Qt::white);
    // Inland seas are painted black after the land, so they cut holes in it. Reversing the order
    // would lose them.
    paintOutlines(land_, inlandSeaOutlines(), Qt::black);
    paintOutlines(arid_, aridOutlines(), Qt::white);
    // A blur radius of 6 pixels is three degrees, so arid areas blend out over several degrees.
    arid_ = blurred(arid_, 6);
    paintOutlines(ice_, iceOutlines(), Qt::white);

    // The coast starts as the land mask. Stroking the land outlines with a 10-pixel pen pushes it
    // 5 pixels out to sea, and the blur then fades it off.
    QImage coast = land_.copy();
    paintOutlines(coast, landOutlines(), Qt::white, 5 * PixelsPerDegree);
    shallows_ = blurred(coast, 3);
}

// Each lookup samples its mask, giving a value from 0 to 1.
double WorldMap::land(double latitude, double longitude) const { return sample(land_, latitude, longitude); }
double WorldMap::shallows(double latitude, double longitude) const { return sample(shallows_, latitude, longitude); }
double WorldMap::arid(double latitude, double longitude) const { return sample(arid_, latitude, longitude); }
double WorldMap::ice(double latitude, double longitude) const { return sample(ice_, latitude, longitude); }

const WorldMap& worldMap()
{
    // A static local is built on the first call. Later calls return the same map.
    static const WorldMap map;
    return map;
}

} // namespace art
