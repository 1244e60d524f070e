/*
 * Paints the rocket symbol in fixed coordinates about 90 pixels square, mirrored about x = 45.
 * paintRocket paints in layers. The back smoke comes first, then the flame's glow and flame, then
 * the body. The body is the fins, the hull with red bands clipped to it, a porthole, the centre
 * fin and a dark base. The front smoke is painted last and covers the flame's lower part. The
 * painter's state is saved and restored around the whole drawing.
 */
#include "assets/art/painting.h"
#include "assets/art/space_symbols.h"

#include <QRadialGradient>

namespace art {

namespace {

const QColor Outline(24, 24, 36);

// A round cloud of exhaust smoke, lit warm from below by the flame.
struct Puff {
    qreal x, y, radius;
};

// Each puff is x, y and radius in cell pixels. The pairs mirror about x = 45, for example 30 with
// 60 and 22 with 68.
constexpr Puff BackPuffs[] = {{30, 74, 8}, {60, 74, 8}, {20, 80, 8}, {70, 80, 8}, {38, 70, 6}, {52, 70, 6}};
constexpr Puff FrontPuffs[] = {{45, 81, 9}, {33, 82, 8},  {57, 82, 8},  {22, 85, 7}, {68, 85, 7},
                               {11, 86, 6}, {79, 86, 6},  {5, 88, 4.5}, {85, 88, 4.5}, {45, 88, 6}};

void paintPuffs(QPainter& painter, const Puff* puffs, std::size_t count, int shade)
{
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF centre(puffs[i].x, puffs[i].y);
        // The gradient centre is shifted up and left of each puff, so the puffs are white on that
        // side.
        QRadialGradient smoke(centre - QPointF(puffs[i].radius * 0.3, puffs[i].radius * 0.45), puffs[i].radius * 1.2);
        smoke.setColorAt(0.0, QColor(255, 255, 255));
        smoke.setColorAt(0.55, QColor(shade, shade, shade + 8));
        // For shade 176 the rim colour is (106, 110, 118). The front puffs use 206, so they come
        // out lighter than the back ones.
        smoke.setColorAt(1.0, QColor(shade - 70, shade - 66, shade - 58));
        painter.setPen(Qt::NoPen);
        painter.setBrush(smoke);
        painter.drawEllipse(centre, puffs[i].radius, puffs[i].radius * 0.9);
    }
}

QPainterPath hull()
{
    // The nose tip is at (45, 3), the sides run at x 35 and 55, and the base is at y = 57.
    QPainterPath body(QPointF(45, 3));
    body.cubicTo(QPointF(51, 8), QPointF(55, 15), QPointF(55, 24));
    body.lineTo(QPointF(55, 57));
    body.lineTo(QPointF(35, 57));
    body.lineTo(QPointF(35, 24));
    body.cubicTo(QPointF(35, 15), QPointF(39, 8), QPointF(45, 3));
    return body;
}

QPainterPath fin(bool left)
{
    // side = -1 mirrors the same fin to the left of x = 45.
    const qreal side = left ? -1 : 1;
    QPainterPath path(QPointF(45 + side * 10, 40));
    path.cubicTo(QPointF(45 + side * 20, 48), QPointF(45 + side * 21, 56), QPointF(45 + side * 21, 65));
    path.lineTo(QPointF(45 + side * 10, 58));
    path.closeSubpath();
    return path;
}

// Across the body: dark at the edges, bright a little left of the middle, as a lit cylinder.
QLinearGradient cylinder(const QColor& edge, const QColor& light)
{
    // The gradient is horizontal and spans exactly the hull's width, x 35 to 55. Each caller
    // passes its own colours, so the fins and bands share the same lighting.
    QLinearGradient gradient(QPointF(35, 0), QPointF(55, 0));
    gradient.setColorAt(0.0, edge);
    gradient.setColorAt(0.35, light);
    gradient.setColorAt(0.7, light.darker(125));
    gradient.setColorAt(1.0, edge.darker(150));
    return gradient;
}

void paintFlame(QPainter& painter)
{
    // The glow fades to zero alpha at its rim, so it blends into whatever lies behind.
    QRadialGradient glow(QPointF(45, 70), 26);
    glow.setColorAt(0.0, QColor(255, 200, 80, 200));
    glow.setColorAt(1.0, QColor(255, 90, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(45, 70), 26, 22);

    // The outer flame runs from y = 60 down to a tip at 86. The brighter core stops at 75 and is
    // drawn later, on top.
    QPainterPath outer(QPointF(37, 60));
    outer.cubicTo(QPointF(36, 70), QPointF(41, 78), QPointF(45, 86));
    outer.cubicTo(QPointF(49, 78), QPointF(54, 70), QPointF(53, 60));
    outer.closeSubpath();
    QLinearGradient fire(QPointF(0, 60), QPointF(0, 84));
    fire.setColorAt(0.0, QColor(255, 250, 200));
    fire.setColorAt(0.4, QColor(255, 190, 40));
    fire.setColorAt(1.0, QColor(240, 70, 0));
    painter.setBrush(fire);
    painter.drawPath(outer);

    QPainterPath core(QPointF(40.5, 60));
    core.cubicTo(QPointF(40.5, 66), QPointF(43, 71), QPointF(45, 75));
    core.cubicTo(QPointF(47, 71), QPointF(49.5, 66), QPointF(49.5, 60));
    core.closeSubpath();
    painter.setBrush(QColor(255, 255, 235));
    painter.drawPath(core);
}

void paintBody(QPainter& painter)
{
    const QColor red(220, 20, 24);
    // The fins come before the hull, so the hull covers their roots.
    for (const bool left : {true, false})
        paintGlossy(painter, fin(left), {cylinder(QColor(110, 0, 0), red), QColor(255, 255, 255, 150), 0.6, Outline});

    paintGlossy(painter, hull(), {cylinder(QColor(120, 126, 146), QColor(255, 255, 255)), QColor(255, 255, 255, 150), 0.6,
                                  Outline});
    painter.save();
    // Clipping to the hull trims the 30-wide bands to the hull's outline. restore() removes the
    // clip again before the porthole is drawn.
    painter.setClipPath(hull());
    painter.setPen(Qt::NoPen);
    painter.setBrush(cylinder(QColor(110, 0, 0), red));
    // The red nose runs from y 0 to 17, and a 4-pixel stripe runs at 44 to 48.
    painter.drawRect(QRectF(30, 0, 30, 17));
    painter.drawRect(QRectF(30, 44, 30, 4));
    painter.setPen(QPen(Outline, 1.0));
    painter.drawLine(QPointF(30, 17), QPointF(60, 17));
    painter.restore();

    // A porthole.
    QRadialGradient glass(QPointF(43.5, 28.5), 6);
    // The light centre of the glass is up and left of the porthole's centre at (45, 30).
    glass.setColorAt(0.0, QColor(200, 240, 255));
    glass.setColorAt(0.5, QColor(40, 120, 230));
    glass.setColorAt(1.0, QColor(10, 30, 100));
    painter.setPen(QPen(QColor(150, 156, 172), 1.6));
    painter.setBrush(glass);
    painter.drawEllipse(QPointF(45, 30), 4.6, 4.6);

    // The centre fin, seen edge on.
    painter.setPen(QPen(Outline, 0.8));
    // The centre fin reuses the red cylinder gradient, so it matches the side fins.
    painter.setBrush(cylinder(QColor(110, 0, 0), red));
    painter.drawRect(QRectF(43.5, 46, 3, 16));

    painter.setBrush(QColor(70, 72, 84));
    // A dark trapezoid widens from 12 to 16 pixels between y 57 and 61, just below the hull.
    painter.drawPolygon(QPolygonF({QPointF(39, 57), QPointF(51, 57), QPointF(53, 61), QPointF(37, 61)}));
}

} // namespace

void paintRocket(QPainter& painter)
{
    painter.save();
    makeSmooth(painter);
    // The back puffs must come before the flame and the body, and the front puffs after them, so
    // the smoke wraps around the rocket's base.
    paintPuffs(painter, BackPuffs, std::size(BackPuffs), 176);
    paintFlame(painter);
    paintBody(painter);
    paintPuffs(painter, FrontPuffs, std::size(FrontPuffs), 206);
    painter.restore();
}

} // namespace art
