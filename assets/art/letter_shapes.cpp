/*
 * Builds letter outlines by combining rectangles, ellipses, polygons and stroked bars with path
 * union, difference and intersection. Every piece is placed through Grid, in fractions of the
 * caller's box.
 */
#include "assets/art/letter_shapes.h"

#include <QPainterPathStroker>
#include <QPolygonF>

namespace art {

namespace {

// Maps fractions of the box to pixels, so the letters are described by proportion.
class Grid {
public:
    explicit Grid(const QRectF& box) : box_(box) {}
    QPointF at(qreal fx, qreal fy) const { return {box_.left() + fx * box_.width(), box_.top() + fy * box_.height()}; }
    QRectF rect(qreal fx, qreal fy, qreal fw, qreal fh) const { return {at(fx, fy), at(fx + fw, fy + fh)}; }
    QPainterPath box(qreal fx, qreal fy, qreal fw, qreal fh) const
    {
        QPainterPath path;
        path.addRect(rect(fx, fy, fw, fh));
        return path;
    }
    QPainterPath oval(qreal fx, qreal fy, qreal fw, qreal fh) const
    {
        QPainterPath path;
        path.addEllipse(rect(fx, fy, fw, fh));
        return path;
    }
    QPainterPath polygon(std::initializer_list<QPointF> fractions) const
    {
        QPolygonF polygon;
        for (const QPointF& f : fractions)
            polygon << at(f.x(), f.y());
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        return path;
    }
    // A straight stroke of the given width (a fraction of the box's width) between two points.
    QPainterPath bar(QPointF from, QPointF to, qreal widthFraction) const
    {
        QPainterPath line(at(from.x(), from.y()));
        line.lineTo(at(to.x(), to.y()));
        QPainterPathStroker stroker;
        // The bar's width scales with the box's width whatever direction the bar runs. Flat caps
        // end the stroke at its two points, but its corners can still reach past them, so callers
        // clip bars to the box.
        stroker.setWidth(widthFraction * box_.width());
        stroker.setCapStyle(Qt::FlatCap);
        return stroker.createStroke(line);
    }

private:
    QRectF box_;
};

} // namespace

QPainterPath digitOne(const QRectF& box)
{
    const Grid g(box);
    // A stem, a flag sloping down to the left from its top, and a foot serif across the bottom.
    QPainterPath one = g.box(0.3, 0.0, 0.42, 0.9);
    one = one.united(g.polygon({{0.34, 0.0}, {0.0, 0.17}, {0.0, 0.31}, {0.34, 0.19}}));
    return one.united(g.box(0.02, 0.87, 0.98, 0.13));
}

QPainterPath digitZero(const QRectF& box)
{
    const Grid g(box);
    // A ring whose counter is placed so that the sides are wider than the top and bottom.
    return g.oval(0.0, 0.0, 1.0, 1.0).subtracted(g.oval(0.29, 0.18, 0.42, 0.64));
}

QPainterPath letterJ(const QRectF& box)
{
    const Grid g(box);
    // A top serif and a stem. The bowl is a ring cut down to the lowest 32 per cent of the box,
    // and the small oval at the left is the ball on the end of the hook.
    QPainterPath j = g.box(0.28, 0.0, 0.72, 0.12).united(g.box(0.46, 0.0, 0.42, 0.68));
    const QPainterPath bowl = g.oval(0.0, 0.36, 0.88, 0.64).subtracted(g.oval(0.2, 0.44, 0.26, 0.4));
    j = j.united(bowl.intersected(g.box(0.0, 0.68, 1.0, 0.32)));
    return j.united(g.oval(-0.02, 0.54, 0.32, 0.24));
}

QPainterPath letterQ(const QRectF& box)
{
    const Grid g(box);
    QPainterPath q = g.oval(0.0, 0.0, 1.0, 0.88).subtracted(g.oval(0.27, 0.15, 0.46, 0.58));
    // The tail bar reaches past the box, so it is cut off at 99 per cent of the box's height.
    return q.united(g.bar({0.62, 0.77}, {0.98, 1.0}, 0.22).intersected(g.box(0.0, 0.0, 1.0, 0.99)));
}

QPainterPath letterK(const QRectF& box)
{
    const Grid g(box);
    QPainterPath k = g.box(0.06, 0.0, 0.32, 1.0);
    k = k.united(g.box(0.0, 0.0, 0.46, 0.11)).united(g.box(0.0, 0.89, 0.48, 0.11));
    // Two diagonal arms, each clipped to the box, then serifs on the arms' ends. simplified()
    // merges the overlapping pieces into one outline.
    k = k.united(g.bar({0.38, 0.68}, {0.92, 0.03}, 0.23).intersected(g.box(0.0, 0.0, 1.0, 1.0)));
    k = k.united(g.bar({0.46, 0.4}, {0.88, 0.97}, 0.3).intersected(g.box(0.0, 0.0, 1.0, 1.0)));
    k = k.united(g.box(0.64, 0.0, 0.36, 0.11)).united(g.box(0.62, 0.89, 0.4, 0.11));
    return k.simplified();
}

} // namespace art
