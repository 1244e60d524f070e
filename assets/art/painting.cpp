/*
 * Shared drawing helpers for the pictures: the lettering font, text paths centred on their visible
 * ink, the layered glossy shape, and gradients.
 */
#include "assets/art/painting.h"

namespace art {

QFont comicFont(qreal pixelSize)
{
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(true);
    font.setPixelSize(qRound(pixelSize));
    // The pixel size is rounded to a whole number. Hinting is off so that outlines do not snap to
    // the pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath centredText(const QString& text, const QFont& font, QPointF centre)
{
    QPainterPath path;
    // The text is laid with its baseline at y = 0 and then moved by its ink's bounding box, so
    // glyph margins and font metrics do not shift the centre.
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    path.translate(centre - ink.center());
    return path;
}

QPainterPath fittedText(const QString& text, qreal pixelSize, qreal maxWidth, QPointF centre)
{
    QPainterPath path = centredText(text, comicFont(pixelSize), centre);
    // Shrinks one pixel at a time and stops at 6 pixels, so the path returned may still be wider
    // than maxWidth.
    while (path.boundingRect().width() > maxWidth && pixelSize > 6) {
        pixelSize -= 1;
        path = centredText(text, comicFont(pixelSize), centre);
    }
    return path;
}

void paintGlossy(QPainter& painter, const QPainterPath& shape, const Glossy& look)
{
    painter.save();
    makeSmooth(painter);
    painter.setBrush(Qt::NoBrush);
    // Each outline pen is centred on the shape's edge, and the fill then covers its inner half.
    // With the default rimWidth of 2, the 6-pixel rim shows 3 pixels outside the shape and the
    // edge pen shows 1 pixel.
    painter.setPen(QPen(look.rim, look.rimWidth * 2 + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
    painter.setPen(QPen(look.edge, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.fill);
    painter.drawPath(shape);

    const QRectF box = shape.boundingRect();
    painter.setClipPath(shape);
    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.5));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 160));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    painter.setBrush(gloss);
    // Clipped to the shape, this ellipse starts above the top and ends just below the middle,
    // which gives the gloss a curved lower edge.
    painter.drawEllipse(QRectF(box.left() - box.width() * 0.35, box.top() - box.height() * 0.5, box.width() * 1.7,
                               box.height() * 0.98));
    painter.restore();
}

QLinearGradient verticalGradient(const QRectF& box, const QColor& top, const QColor& middle, const QColor& bottom)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

void makeSmooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QLinearGradient gold(QPointF from, QPointF to)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, QColor(255, 240, 150));
    gradient.setColorAt(0.45, QColor(214, 150, 24));
    // The darker stop at 0.45 just before the bright one at 0.55 makes a sharp highlight band
    // across the middle.
    gradient.setColorAt(0.55, QColor(250, 214, 96));
    gradient.setColorAt(1.0, QColor(130, 70, 0));
    return gradient;
}

} // namespace art
