/*
 * Paints the landed shuttle in fixed coordinates, nose to the right near x = 88, on a runway
 * across the cell's bottom. paintShuttle draws from back to front. The order is: runway, landing
 * gear, tail fin, engine bells, fuselage, then details clipped to the fuselage, and last the wing
 * with its dark leading edge. Each later layer covers the joins of the earlier ones. The Runway
 * constant ties the runway's top to the bottoms of the wheels.
 */
#include "assets/art/painting.h"
#include "assets/art/space_symbols.h"

#include <QPolygonF>

namespace art {

namespace {

const QColor Outline(22, 24, 34);
const QColor Tiles(36, 38, 46);
// Each wheel is centred 3.3 above this line with radius 3.3, so its bottom touches it.
constexpr qreal Runway = 77; // the wheels stand on this line

QLinearGradient whitePaint(qreal top, qreal bottom)
{
    // The box is 1 wide because only its vertical span matters. Callers pass each part's own top
    // and bottom, such as 12 to 44 for the tail.
    return verticalGradient(QRectF(0, top, 1, bottom - top), QColor(255, 255, 255), QColor(226, 230, 238),
                            QColor(150, 156, 172));
}

void paintRunway(QPainter& painter)
{
    // The strip is 90 wide and 10 tall, from y 77 to 87.
    const QRectF strip(0, Runway, 90, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(strip, QColor(120, 122, 130), QColor(80, 82, 90), QColor(40, 42, 48)));
    painter.drawRect(strip);
    painter.setBrush(QColor(250, 250, 250));
    // Dashes every 14 pixels from x = 2 give seven, the last at 86.
    for (qreal x = 2; x < 90; x += 14)
        painter.drawRect(QRectF(x, Runway + 4.2, 8, 1.6));
    painter.setBrush(QColor(255, 220, 80));
    // The lights are offset by 3 from the dashes and run from 5 to 89, also seven.
    for (qreal x = 5; x < 90; x += 14)
        painter.drawEllipse(QPointF(x, Runway + 0.8), 0.9, 0.9);
}

QPainterPath tailFin()
{
    QPainterPath fin;
    // The tail runs from the fuselage at (30, 44) up to a flat top at y = 12.
    fin.addPolygon(QPolygonF({QPointF(30, 44), QPointF(13, 12), QPointF(6, 12), QPointF(5, 42)}));
    fin.closeSubpath();
    return fin;
}

QPainterPath fuselage()
{
    QPainterPath body(QPointF(5, 41));
    body.lineTo(QPointF(18, 40));
    body.lineTo(QPointF(24, 43.5));
    body.lineTo(QPointF(68, 43.5));
    body.cubicTo(QPointF(74, 42), QPointF(79, 44), QPointF(82, 49));
    body.cubicTo(QPointF(86, 53), QPointF(88, 57), QPointF(88, 59.5));
    body.cubicTo(QPointF(87, 63), QPointF(82, 65), QPointF(76, 65));
    body.lineTo(QPointF(8, 65));
    body.closeSubpath();
    return body;
}

// The near wing, seen from a little above: a delta reaching toward the viewer.
QPainterPath wing()
{
    // The wing starts near the nose, under the fuselage at (76, 62.5), and sweeps back to a
    // trailing edge at y = 74.5.
    QPainterPath delta(QPointF(76, 62.5));
    delta.cubicTo(QPointF(64, 63), QPointF(40, 68), QPointF(24, 74.5));
    delta.lineTo(QPointF(11, 74.5));
    delta.lineTo(QPointF(7, 69));
    delta.lineTo(QPointF(8, 63.5));
    delta.closeSubpath();
    return delta;
}

// The black leading edge of the wing, along the front of its curve.
QPainterPath wingEdge()
{
    // This repeats the wing's first curve exactly, so the stroked edge lies on the wing's front.
    QPainterPath edge(QPointF(76, 62.5));
    edge.cubicTo(QPointF(64, 63), QPointF(40, 68), QPointF(24, 74.5));
    return edge;
}

void paintGear(QPainter& painter, qreal x, qreal strutTop)
{
    painter.setPen(QPen(QColor(170, 176, 190), 1.6));
    // The strut stops at Runway - 3, just inside the wheels.
    painter.drawLine(QPointF(x, strutTop), QPointF(x, Runway - 3));
    painter.setPen(QPen(Outline, 0.8));
    painter.setBrush(QColor(20, 20, 24));
    // There are two wheels 4.2 apart. The right one is drawn second and alone gets a hub, so it
    // overlaps the left.
    painter.drawEllipse(QPointF(x - 2, Runway - 3.3), 3.3, 3.3);
    painter.drawEllipse(QPointF(x + 2.2, Runway - 3.3), 3.3, 3.3);
    painter.setBrush(QColor(150, 154, 166));
    painter.drawEllipse(QPointF(x + 2.2, Runway - 3.3), 1.2, 1.2);
}

void paintEngines(QPainter& painter)
{
    painter.setPen(QPen(Outline, 0.8));
    // There are three bells at y 47, 55 and 61. Each widens from 4.8 tall at x = 6 to 8 tall at
    // its mouth at x = 1.
    for (const qreal y : {47.0, 55.0, 61.0}) {
        QLinearGradient bell(QPointF(0, y - 4), QPointF(0, y + 4));
        bell.setColorAt(0.0, QColor(210, 214, 226));
        bell.setColorAt(1.0, QColor(80, 84, 98));
        painter.setBrush(bell);
        painter.drawPolygon(QPolygonF({QPointF(6, y - 2.4), QPointF(1, y - 4), QPointF(1, y + 4), QPointF(6, y + 2.4)}));
    }
}

void paintDetails(QPainter& painter)
{
    painter.save();
    // Clipping lets the full-width tile strip and the nose oval follow the fuselage's outline.
    painter.setClipPath(fuselage());
    painter.setPen(Qt::NoPen);
    // Black heat tiles under the belly and round the nose.
    painter.setBrush(Tiles);
    painter.drawRect(QRectF(0, 61.5, 90, 6));
    painter.drawEllipse(QPointF(88.5, 60), 4.5, 5.5);
    // The payload bay doors' seam and the cockpit windows.
    painter.setPen(QPen(QColor(140, 146, 162), 0.8));
    painter.drawLine(QPointF(24, 47.5), QPointF(68, 47.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(16, 20, 34));
    painter.drawPolygon(QPolygonF({QPointF(76.5, 46.5), QPointF(80.5, 48.6), QPointF(78.8, 50.8), QPointF(75.2, 49.5)}));
    painter.drawPolygon(QPolygonF({QPointF(71.5, 45.5), QPointF(75.3, 46.3), QPointF(74.2, 49.2), QPointF(71, 48.6)}));
    // A flag and the name band.
    painter.setBrush(QColor(30, 60, 170));
    // A blue 4 x 3 block has two 1-pixel red stripes beside it, at y 51 and 53.
    painter.drawRect(QRectF(56, 51, 4, 3));
    painter.setBrush(QColor(210, 30, 40));
    painter.drawRect(QRectF(60, 51, 4, 1));
    painter.drawRect(QRectF(60, 53, 4, 1));
    painter.setBrush(QColor(90, 96, 112));
    painter.drawRect(QRectF(28, 52, 20, 1.6));
    painter.restore();
}

} // namespace

void paintShuttle(QPainter& painter)
{
    painter.save();
    makeSmooth(painter);
    paintRunway(painter);
    // The struts start at y = 64, inside the fuselage's bottom at 65. The fuselage is painted
    // later and covers their tops.
    paintGear(painter, 36, 64);
    paintGear(painter, 76, 64);

    paintGlossy(painter, tailFin(), {whitePaint(12, 44), QColor(255, 255, 255, 120), 0.6, Outline});
    painter.setPen(QPen(QColor(130, 136, 152), 0.8));
    painter.drawLine(QPointF(8.5, 16), QPointF(7.5, 40));
    // The bells end at x = 6, under the fuselage's tail end, and are drawn first so it overlaps
    // them.
    paintEngines(painter);
    paintGlossy(painter, fuselage(), {whitePaint(40, 65), QColor(255, 255, 255, 120), 0.6, Outline});
    paintDetails(painter);

    QLinearGradient wingPaint(QPointF(0, 63), QPointF(0, 73));
    wingPaint.setColorAt(0.0, QColor(250, 250, 252));
    wingPaint.setColorAt(1.0, QColor(176, 182, 196));
    // The wing is painted after the clipped details, so it lies over the fuselage's belly tiles.
    paintGlossy(painter, wing(), {wingPaint, QColor(255, 255, 255, 120), 0.6, Outline});
    painter.setPen(QPen(Tiles, 2.0, Qt::SolidLine, Qt::RoundCap));
    // With no brush, stroking the open curve does not fill the area under its chord.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wingEdge());
    painter.setPen(QPen(QColor(140, 146, 162), 0.8));
    painter.drawLine(QPointF(12, 71), QPointF(22, 71));
    painter.restore();
}

} // namespace art
