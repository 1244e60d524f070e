/*
 * Draws the three royalty emblems, each fitted to the given box. A local at(fx, fy) maps fractions
 * of the box to points, so every shape scales with the box. The main outline is filled through
 * paintGlossy with a gold or silver vertical gradient, and the pearls and jewels are painted
 * afterwards so they sit on top. Only the painter's pen and brush are changed, and they are not
 * restored.
 */
#include "assets/art/regalia.h"

#include "assets/art/painting.h"

#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art {

namespace {

const QColor DarkEdge(40, 20, 0);

QLinearGradient goldFill(const QRectF& box)
{
    return verticalGradient(box, QColor(255, 244, 160), QColor(236, 176, 28), QColor(150, 86, 0));
}

QLinearGradient silverFill(const QRectF& box)
{
    return verticalGradient(box, QColor(255, 255, 255), QColor(196, 206, 222), QColor(104, 112, 134));
}

// A cut gem: a coloured oval with a white glint in its upper left.
void paintJewel(QPainter& painter, QPointF centre, qreal radius, const QColor& colour)
{
    // The gradient's centre sits up and left of the gem, so its bright side faces the upper left.
    // The 1.3x radius pushes the darkest stop partly past the oval's edge.
    QRadialGradient body(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    body.setColorAt(0.0, colour.lighter(170));
    body.setColorAt(0.5, colour);
    body.setColorAt(1.0, colour.darker(250));
    painter.setPen(QPen(QColor(60, 30, 0), 0.8));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius * 0.9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    // The glint is painted after the body, with no pen, as a small flattened oval up and to the
    // left.
    painter.drawEllipse(centre - QPointF(radius * 0.35, radius * 0.35), radius * 0.28, radius * 0.22);
}

void paintPearl(QPainter& painter, QPointF centre, qreal radius)
{
    QRadialGradient shine(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.4);
    shine.setColorAt(0.0, Qt::white);
    shine.setColorAt(1.0, QColor(190, 170, 150));
    painter.setPen(QPen(DarkEdge, 0.8));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

void paintKingsCrown(QPainter& painter, const QRectF& box)
{
    const qreal w = box.width(), h = box.height();
    auto at = [&](qreal fx, qreal fy) { return QPointF(box.left() + fx * w, box.top() + fy * h); };
    QPolygonF body;
    // The outline zigzags through four tips at x 0, 0.3, 0.7 and 1 with valleys between them. It
    // closes along the base at y 0.92.
    body << at(0.04, 0.92) << at(0.0, 0.2) << at(0.22, 0.52) << at(0.3, 0.14) << at(0.5, 0.5) << at(0.7, 0.14)
         << at(0.78, 0.52) << at(1.0, 0.2) << at(0.96, 0.92);
    QPainterPath crown;
    crown.addPolygon(body);
    crown.closeSubpath();
    const QRectF band(at(0.02, 0.66), at(0.98, 1.0));
    // The band overlaps the polygon; simplified() below merges the two outlines into one shape, so
    // the fill and edge treat them as one.
    crown.addRoundedRect(band, h * 0.08, h * 0.08);
    paintGlossy(painter, crown.simplified(), {goldFill(box), QColor(255, 250, 220), 1.0, DarkEdge});

    // Each pearl sits 0.03 of the height inside its tip: the outer tips are at 0.2 and the inner
    // ones at 0.14.
    for (const qreal fx : {0.0, 0.3, 0.7, 1.0})
        paintPearl(painter, at(fx, fx == 0.0 || fx == 1.0 ? 0.17 : 0.11), w * 0.065);
    // A large red jewel sits mid-band, with smaller blue and green ones at the valleys' x
    // positions.
    paintJewel(painter, at(0.5, 0.82), h * 0.14, QColor(220, 20, 40));
    paintJewel(painter, at(0.22, 0.83), h * 0.1, QColor(30, 90, 230));
    paintJewel(painter, at(0.78, 0.83), h * 0.1, QColor(20, 170, 70));
}

void paintQueensCrown(QPainter& painter, const QRectF& box)
{
    const qreal w = box.width(), h = box.height();
    auto at = [&](qreal fx, qreal fy) { return QPointF(box.left() + fx * w, box.top() + fy * h); };
    // The tiara rises in a scalloped arch, highest in the middle.
    QPainterPath tiara(at(0.02, 0.95));
    tiara.lineTo(at(0.0, 0.6));
    const int scallops = 5;
    for (int i = 0; i < scallops; ++i) {
        const qreal left = static_cast<qreal>(i) / scallops;
        const qreal right = static_cast<qreal>(i + 1) / scallops;
        // The peak height follows a half sine across the width. For scallop 2 (middle 0.5) the
        // peak is 0.10; for scallop 0 (middle 0.1) it is about 0.41. The control point is 0.1
        // above the peak. Each scallop ends 0.12 below its own peak, making the dip before the
        // next one. The last scallop ends at 0.6 to meet the right side.
        const qreal peak = 0.55 - 0.45 * std::sin(std::numbers::pi * (left + right) / 2);
        tiara.quadTo(at((left + right) / 2, peak - 0.1), at(right, i + 1 < scallops ? peak + 0.12 : 0.6));
    }
    tiara.lineTo(at(0.98, 0.95));
    tiara.closeSubpath();
    paintGlossy(painter, tiara, {silverFill(box), QColor(255, 255, 255), 1.0, QColor(30, 30, 60)});

    for (int i = 0; i < scallops; ++i) {
        const qreal fx = (i + 0.5) / scallops;
        // The same formula at each scallop's middle places the pearls 0.04 above the peak heights
        // the arches were built from.
        const qreal peak = 0.55 - 0.45 * std::sin(std::numbers::pi * fx);
        paintPearl(painter, at(fx, peak - 0.04), w * 0.05);
    }
    paintJewel(painter, at(0.5, 0.62), h * 0.2, QColor(230, 20, 90));
    paintJewel(painter, at(0.24, 0.74), h * 0.11, QColor(120, 60, 230));
    paintJewel(painter, at(0.76, 0.74), h * 0.11, QColor(120, 60, 230));
}

void paintShield(QPainter& painter, const QRectF& box)
{
    const qreal w = box.width(), h = box.height();
    auto at = [&](qreal fx, qreal fy) { return QPointF(box.left() + fx * w, box.top() + fy * h); };
    // Builds the shield outline shrunk by inset on each side, and by 0.8 of that at the top and
    // bottom. outline(0) is the silver rim and outline(0.14) is the red field inside it.
    auto outline = [&](qreal inset) {
        QPainterPath path(at(inset, inset * 0.8));
        path.quadTo(at(0.5, inset * 0.8 + 0.08), at(1 - inset, inset * 0.8));
        path.lineTo(at(1 - inset, 0.45));
        path.cubicTo(at(1 - inset, 0.72), at(0.72, 0.88), at(0.5, 1 - inset * 0.8));
        path.cubicTo(at(0.28, 0.88), at(inset, 0.72), at(inset, 0.45));
        path.closeSubpath();
        return path;
    };
    paintGlossy(painter, outline(0.0), {silverFill(box), QColor(255, 255, 255), 1.0, QColor(20, 20, 40)});
    const QRectF inner(at(0.14, 0.12), at(0.86, 0.9));
    // The field gets its gradient from its own box, inner, so its shading spans the field rather
    // than the whole shield.
    paintGlossy(painter, outline(0.14),
                {verticalGradient(inner, QColor(255, 90, 80), QColor(200, 16, 24), QColor(110, 0, 10)),
                 QColor(0, 0, 0, 0), 0.0, QColor(70, 0, 0)});

    QPolygonF star;
    const QPointF centre = at(0.5, 0.5);
    for (int i = 0; i < 10; ++i) {
        // The ten points alternate between 0.3 and 0.13 of the width. The angle starts at -pi/2,
        // which is straight up with y pointing down. Each step adds 36 degrees, so point 0 is the
        // top tip.
        const qreal radius = (i % 2 == 0 ? 0.3 : 0.13) * w;
        const qreal angle = std::numbers::pi * (i / 5.0 - 0.5);
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    QPainterPath starPath;
    starPath.addPolygon(star);
    starPath.closeSubpath();
    // The gold is fitted to the star's own bounding box, so the gradient runs from its top tip to
    // its lowest points.
    paintGlossy(painter, starPath, {goldFill(starPath.boundingRect()), QColor(0, 0, 0, 0), 0.0, DarkEdge});
}

} // namespace art
