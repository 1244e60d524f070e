/*
 * Describes and paints the picture faces of the main window's buttons. buttonFaces() holds one
 * fixed description per button: name, size, label lines, lettering colour and letter size.
 * paintButtonFace() turns one description into an image. It fills the image with the button grey,
 * paints a bevelled, glossy red plate, then stacks the label lines round the plate's middle in the
 * chosen lettering.
 */
#include "assets/art/button_faces.h"

#include "assets/art/painting.h"

namespace art {

namespace {

constexpr QSize Standard(87, 38);
constexpr qreal LetterMargin = 6;
constexpr qreal StandardLetters = 18;

// Each gradient spans the given box, normally the text's own bounding box, so the colour runs from
// top to bottom of the letters rather than of the plate.
Glossy lettering(Lettering kind, const QRectF& box)
{
    const QColor darkRed(70, 0, 0);
    switch (kind) {
    case Lettering::yellow:
        return {verticalGradient(box, QColor(255, 252, 170), QColor(255, 214, 0), QColor(226, 140, 0)), darkRed, 1.0,
                darkRed};
    case Lettering::pale:
        return {verticalGradient(box, QColor(255, 255, 255), QColor(255, 236, 214), QColor(232, 196, 178)), darkRed, 1.0,
                darkRed};
    case Lettering::blue:
        return {verticalGradient(box, QColor(150, 214, 255), QColor(34, 100, 255), QColor(8, 30, 170)), QColor(255, 255, 255),
                1.0, QColor(0, 0, 60)};
    }
    // Reached only for a value outside the three enumerators; it returns a default-built Glossy.
    return {};
}

void paintPlate(QPainter& painter, const QSizeF& size)
{
    // The half-pixel inset puts the 1-pixel outline on pixel centres, fully inside the image.
    const QRectF plate(0.5, 0.5, size.width() - 1, size.height() - 1);
    // The corner radius is a quarter of the height, capped at 9. Heights 38, 50 and 79 all give 9;
    // only plates under 36 high get smaller corners.
    const qreal radius = std::min<qreal>(9, size.height() / 4);
    painter.setPen(QPen(QColor(60, 0, 4), 1.0));
    painter.setBrush(verticalGradient(plate, QColor(255, 96, 76), QColor(212, 16, 18), QColor(104, 0, 6)));
    painter.drawRoundedRect(plate, radius, radius);

    // A bright edge along the top and a shadowed one along the bottom give the plate its bevel.
    const QRectF bevel = plate.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient edge(bevel.topLeft(), bevel.bottomLeft());
    edge.setColorAt(0.0, QColor(255, 190, 170, 220));
    edge.setColorAt(0.5, QColor(255, 120, 100, 40));
    edge.setColorAt(1.0, QColor(40, 0, 0, 200));
    painter.setPen(QPen(QBrush(edge), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bevel, radius - 1.5, radius - 1.5);

    // The clip is set between save and restore, so it ends before the lettering is drawn.
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(bevel, radius - 1.5, radius - 1.5);
    painter.setClipPath(clip);
    QLinearGradient gloss(bevel.topLeft(), QPointF(bevel.left(), bevel.top() + bevel.height() * 0.5));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // The ellipse starts 0.6 of the bevel's height above it and is 1.1 high, so its lower curve
    // ends at half the bevel's height. Clipped to the bevel, this lights only the top half in an
    // arc.
    painter.drawEllipse(QRectF(bevel.left() - bevel.width() * 0.2, bevel.top() - bevel.height() * 0.6, bevel.width() * 1.4,
                               bevel.height() * 1.1));
    painter.restore();
}

} // namespace

const std::vector<ButtonFace>& buttonFaces()
{
    // Built once on the first call; each later call returns the same vector.
    static const std::vector<ButtonFace> faces{
        {"button_payline1", Standard, {"PLAY 1"}, Lettering::yellow, StandardLetters},
        {"button_payline2", Standard, {"PLAY 5"}, Lettering::yellow, StandardLetters},
        {"button_payline3", Standard, {"PLAY 10"}, Lettering::yellow, StandardLetters},
        {"button_payline4", Standard, {"PLAY 15"}, Lettering::yellow, StandardLetters},
        {"button_payline5", Standard, {"PLAY 20"}, Lettering::yellow, StandardLetters},
        {"button_play1", Standard, {"BET 1"}, Lettering::yellow, StandardLetters},
        {"button_play2", Standard, {"BET 2"}, Lettering::yellow, StandardLetters},
        {"button_play3", Standard, {"BET 3"}, Lettering::yellow, StandardLetters},
        {"button_play4", Standard, {"BET 5"}, Lettering::yellow, StandardLetters},
        {"button_play5", Standard, {"BET 10"}, Lettering::yellow, StandardLetters},
        {"button_play6", Standard, {"BET 20"}, Lettering::yellow, StandardLetters},
        {"button_coins", Standard, {"COINS"}, Lettering::pale, StandardLetters},
        {"button_takewin", QSize(90, 50), {"TAKE", "WIN"}, Lettering::blue, 20},
        {"button_double", QSize(91, 79), {"DOUBLE", "UP"}, Lettering::blue, 25},
    };
    return faces;
}

QImage paintButtonFace(const ButtonFace& face)
{
    // RGB32 has no alpha, so the grey fill is what shows in the corners outside the rounded plate.
    QImage image(face.size, QImage::Format_RGB32);
    image.fill(ButtonFaceGrey);
    QPainter painter(&image);
    makeSmooth(painter);
    paintPlate(painter, face.size);

    // Lines sit close together round the middle of the plate.
    const qreal lineHeight = face.letterPixels * 1.05;
    // Centres the block of lines vertically. For one line on a 38-high face the line sits at 19.
    // For "TAKE", "WIN" at 20 pixels, lineHeight is 21 and firstLine is (50 - 21) / 2 = 14.5, so
    // the second line falls at 35.5.
    const qreal firstLine = (face.size.height() - lineHeight * static_cast<qreal>(face.lines.size() - 1)) / 2.0;
    for (qsizetype i = 0; i < face.lines.size(); ++i) {
        const QPointF centre(face.size.width() / 2.0, firstLine + lineHeight * static_cast<qreal>(i));
        // The width allowed is the face width less a margin on each side: 87 - 12 = 75 pixels on a
        // standard face.
        const QPainterPath text = fittedText(face.lines[i], face.letterPixels, face.size.width() - 2 * LetterMargin, centre);
        paintGlossy(painter, text, lettering(face.lettering, text.boundingRect()));
    }
    return image;
}

} // namespace art
