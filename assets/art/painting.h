#pragma once

#include <QFont>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace art {

// The machine's lettering: Comic Neue bold, the free stand-in for Comic Sans MS.
QFont comicFont(qreal pixelSize);

// The outline of a text, its visible ink centred on the given point.
QPainterPath centredText(const QString& text, const QFont& font, QPointF centre);

// A text path as wide as it may be: the font shrinks until the ink fits maxWidth.
QPainterPath fittedText(const QString& text, qreal pixelSize, qreal maxWidth, QPointF centre);

// The look of every bold shape on the reels and buttons: a light rim round the
// outside, a thin dark edge inside it, the fill, then a gloss over the upper part so
// that the shape reads as raised and shiny on the black ground.
struct Glossy {
    QBrush fill;
    QColor rim;
    qreal rimWidth = 2.0;
    QColor edge{20, 0, 0};
};
void paintGlossy(QPainter& painter, const QPainterPath& shape, const Glossy& look);

// A vertical three-stop gradient across the height of the given box.
QLinearGradient verticalGradient(const QRectF& box, const QColor& top, const QColor& middle, const QColor& bottom);

// The cabinet's polished gold, lit at `from` and shaded towards `to`.
QLinearGradient gold(QPointF from, QPointF to);

// A painter set up for smooth drawing.
void makeSmooth(QPainter& painter);

} // namespace art
