#include "assets/art/painting.h"
#include "assets/art/space_symbols.h"

#include <QRadialGradient>

namespace art {

namespace {

const QColor Outline(30, 34, 48);
const QColor Steel(150, 158, 176);

// The dish is drawn in its own frame: centre of the rim at the origin, tipped back to
// face the upper left of the sky.
constexpr QPointF RimCentre(44, 34);
constexpr qreal TiltDegrees = -32;
constexpr qreal RimWidth = 34;  // half the rim's long axis
constexpr qreal RimHeight = 15; // half its short axis, as seen at a slant

void paintMount(QPainter& painter)
{
    // Pedestal: a tapered column on a low building.
    QPolygonF column({QPointF(44, 44), QPointF(52, 44), QPointF(57, 77), QPointF(39, 77)});
    QLinearGradient metal(QPointF(39, 0), QPointF(57, 0));
    metal.setColorAt(0.0, QColor(110, 116, 132));
    metal.setColorAt(0.4, QColor(236, 240, 246));
    metal.setColorAt(1.0, QColor(90, 96, 112));
    painter.setPen(QPen(Outline, 1.0));
    painter.setBrush(metal);
    painter.drawPolygon(column);

    const QRectF building(24, 76, 46, 10);
    painter.setBrush(verticalGradient(building, QColor(240, 242, 248), QColor(190, 196, 210), QColor(110, 116, 132)));
    painter.drawRoundedRect(building, 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 90));
    for (const qreal x : {30.0, 38.0, 56.0, 64.0})
        painter.drawRect(QRectF(x - 1.5, 79.5, 3, 3));
}

void paintBowl(QPainter& painter)
{
    painter.save();
    painter.translate(RimCentre);
    painter.rotate(TiltDegrees);

    // The back of the bowl bulges out behind the rim.
    QPainterPath back;
    back.moveTo(-RimWidth, 0);
    back.cubicTo(QPointF(-RimWidth * 0.6, RimHeight * 2.3), QPointF(RimWidth * 0.6, RimHeight * 2.3), QPointF(RimWidth, 0));
    back.closeSubpath();
    painter.setPen(QPen(Outline, 1.2));
    painter.setBrush(verticalGradient(QRectF(-RimWidth, 0, RimWidth * 2, RimHeight * 2), QColor(200, 206, 220),
                                      QColor(140, 148, 166), QColor(70, 76, 96)));
    painter.drawPath(back);

    // The inside of the bowl: bright where it faces the light, shaded toward its upper lip.
    const QRectF rim(-RimWidth, -RimHeight, RimWidth * 2, RimHeight * 2);
    QRadialGradient inside(QPointF(RimWidth * 0.2, RimHeight * 0.45), RimWidth * 1.1);
    inside.setColorAt(0.0, QColor(255, 255, 255));
    inside.setColorAt(0.55, QColor(224, 230, 240));
    inside.setColorAt(1.0, QColor(138, 146, 166));
    painter.setPen(QPen(QColor(255, 255, 255), 2.4));
    painter.setBrush(inside);
    painter.drawEllipse(rim);
    painter.setPen(QPen(Outline, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(rim.adjusted(-1.3, -1.3, 1.3, 1.3));

    // Concentric panel seams.
    painter.setPen(QPen(QColor(150, 160, 180, 150), 0.7));
    for (const qreal k : {0.7, 0.4})
        painter.drawEllipse(QPointF(0, 0), RimWidth * k, RimHeight * k);

    // Three struts carry the feed horn above the middle of the bowl.
    const QPointF feed(0, -RimHeight * 1.5);
    painter.setPen(QPen(Steel.darker(130), 1.4));
    for (const QPointF foot : {QPointF(-RimWidth * 0.92, -RimHeight * 0.3), QPointF(RimWidth * 0.92, -RimHeight * 0.3),
                               QPointF(0, RimHeight * 0.98)})
        painter.drawLine(foot, feed);
    painter.setPen(QPen(Outline, 0.8));
    painter.setBrush(QColor(235, 238, 244));
    painter.drawRect(QRectF(feed.x() - 3, feed.y() - 3.5, 6, 5));
    painter.setBrush(QColor(220, 40, 40));
    painter.drawEllipse(feed + QPointF(0, -4.5), 1.8, 1.8);
    painter.restore();
}

} // namespace

void paintDish(QPainter& painter)
{
    painter.save();
    makeSmooth(painter);
    paintMount(painter);
    paintBowl(painter);
    painter.restore();
}

} // namespace art
