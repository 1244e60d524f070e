/*
 * Paints the gamble panel's wheel picture and the ball pictures cut from it. wheel() puts the gold
 * plate edge and then the wheel onto a red lacquer ground. wheelAsShown() passes that picture
 * through a JPEG encode and decode. ballPicture() takes one ball place's rectangle, found by
 * ballRect() from twip positions, copies it out of a shown wheel and paints a shaded ball on it.
 * Cutting ball pictures from wheelAsShown() gives their surrounding pixels the same JPEG artefacts
 * as the wheel they lie over.
 */
#include "assets/art/gamble_wheel.h"

#include "assets/art/cabinet_texture.h"
#include "assets/art/painting.h"
#include "assets/art/picture_set.h"
#include "gamble/ball_places.h"

#include <QBuffer>
#include <QPainter>
#include <QtMath>

namespace art {

namespace {

// Ball places are given in twips, and 15 twips make one pixel, so 1500 twips become 100 pixels.
constexpr int TwipsPerPixel = 15;
constexpr qreal SectorRadius = 97;
constexpr qreal RimWidth = 9;
constexpr qreal HubRadius = 21;
constexpr qreal BallRadius = 8.5;
const QColor DarkGrey(58, 58, 64);
const QColor SectorRed(200, 20, 26);

// Rounds to the nearest pixel: 1507 twips is 100.47 pixels, which becomes 100.
int pixels(std::int32_t twips) { return qRound(static_cast<double>(twips) / TwipsPerPixel); }

// Turns a bearing measured clockwise from twelve o'clock into a point on the picture. y is negated
// because screen y grows downward. At 90 degrees and radius 10 this gives the centre plus (10, 0);
// at 0 degrees it gives the centre plus (0, -10).
QPointF onWheel(qreal degreesFromTop, qreal radius)
{
    const qreal a = qDegreesToRadians(degreesFromTop);
    return WheelCentre + QPointF(radius * qSin(a), -radius * qCos(a));
}

// One sector, shaded a little lighter towards the rim, where the light falls.
void paintSector(QPainter& painter, int sector)
{
    // Even sectors are dark grey and odd ones red. The gradient is darker than the base near the
    // hub, reaches the base colour at three quarters of the radius, and lightens only in the last
    // quarter.
    const QColor base = sector % 2 == 0 ? DarkGrey : SectorRed;
    QRadialGradient shade(WheelCentre, SectorRadius);
    shade.setColorAt(0.0, base.darker(125));
    shade.setColorAt(0.75, base);
    shade.setColorAt(1.0, base.lighter(112));
    // The slice starts at 90 - 45 × sector Qt degrees and sweeps -45, which is clockwise on
    // screen. So sector 0 runs from twelve o'clock to 45 degrees clockwise of it, and sector 2
    // starts at three o'clock and runs downward.
    QPainterPath slice;
    slice.moveTo(WheelCentre);
    // Qt counts degrees anticlockwise from three o'clock.
    slice.arcTo(QRectF(WheelCentre - QPointF(SectorRadius, SectorRadius), QSizeF(2 * SectorRadius, 2 * SectorRadius)),
                90.0 - 45.0 * sector, -45.0);
    slice.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(slice);
}

// Layers are drawn back to front, each covering the one before: shadow, rim, sectors, grooves,
// frets, outline, hub. The sectors are RimWidth smaller in radius than the rim, so only a 9-pixel
// gold ring of the rim stays visible.
void paintWheel(QPainter& painter)
{
    // The wheel's shadow on the plate.
    QRadialGradient shadow(WheelCentre + QPointF(3, 4), SectorRadius + RimWidth + 6);
    // The shadow disc is offset 3 right and 4 down. It is solid up to 85 per cent of its radius
    // and fades only beyond that, so it shows as a soft edge below and to the right of the rim.
    shadow.setColorAt(0.85, QColor(0, 0, 0, 150));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(WheelCentre + QPointF(3, 4), SectorRadius + RimWidth + 6, SectorRadius + RimWidth + 6);

    // The gold rim.
    const qreal outer = SectorRadius + RimWidth;
    painter.setBrush(gold(WheelCentre - QPointF(outer, outer), WheelCentre + QPointF(outer, outer)));
    painter.setPen(QPen(QColor(70, 30, 0), 1.2));
    painter.drawEllipse(WheelCentre, outer, outer);

    for (int sector = 0; sector < WheelSectors; ++sector)
        paintSector(painter, sector);

    // The ball's track: two fine grooves inside and outside the places it rests on.
    painter.setBrush(Qt::NoBrush);
    // Each groove is a dark line with a faint light line one pixel further out, which reads as a
    // cut edge.
    for (const qreal groove : {63.0, 93.5}) {
        painter.setPen(QPen(QColor(0, 0, 0, 110), 1.4));
        painter.drawEllipse(WheelCentre, groove, groove);
        painter.setPen(QPen(QColor(255, 255, 255, 40), 0.8));
        painter.drawEllipse(WheelCentre, groove + 1.0, groove + 1.0);
    }

    // Thin gold frets on the borders of the sectors.
    painter.setPen(QPen(QColor(232, 190, 80), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The fixed 45-degree step here and paintSector's 45-degree sweep both assume WheelSectors is
    // eight. Frets start at the hub's radius, and the hub painted afterwards covers their inner
    // ends.
    for (int border = 0; border < WheelSectors; ++border)
        painter.drawLine(onWheel(45.0 * border, HubRadius), onWheel(45.0 * border, SectorRadius));
    painter.setPen(QPen(QColor(70, 30, 0), 1.0));
    painter.setBrush(Qt::NoBrush);
    // A dark outline along the sectors' edge separates them from the gold rim.
    painter.drawEllipse(WheelCentre, SectorRadius, SectorRadius);

    // The hub: a gold boss with a spindle.
    QRadialGradient boss(WheelCentre - QPointF(6, 7), HubRadius * 1.6);
    boss.setColorAt(0.0, QColor(255, 246, 200));
    boss.setColorAt(0.4, QColor(230, 176, 50));
    boss.setColorAt(1.0, QColor(110, 60, 0));
    painter.setPen(QPen(QColor(60, 26, 0), 1.2));
    painter.setBrush(boss);
    painter.drawEllipse(WheelCentre, HubRadius, HubRadius);
    QRadialGradient spindle(WheelCentre - QPointF(1.5, 2), 7);
    spindle.setColorAt(0.0, Qt::white);
    spindle.setColorAt(1.0, QColor(120, 120, 130));
    painter.setBrush(spindle);
    painter.setPen(QPen(QColor(50, 50, 60), 0.8));
    painter.drawEllipse(WheelCentre, 5.5, 5.5);
}

// A gold bevel round the plate's edge, as on the cabinet.
void paintPlateEdge(QPainter& painter)
{
    // Inset by 1.5 pixels so that the 1.6-pixel pen lies wholly inside the picture.
    const QRectF edge(1.5, 1.5, WheelSize.width() - 3, WheelSize.height() - 3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(gold(edge.topLeft(), edge.bottomRight())), 1.6));
    painter.drawRoundedRect(edge, 6, 6);
}

} // namespace

// place runs from 1 to 16 and indexes BallPictures from zero. The entry's twip rectangle is
// converted to pixels one field at a time.
QRect ballRect(int place)
{
    const gamble::BallPlace& at = gamble::BallPictures[static_cast<std::size_t>(place - 1)];
    return {pixels(at.left), pixels(at.top), pixels(at.width), pixels(at.height)};
}

QImage wheel()
{
    QImage image = redLacquer(WheelSize);
    QPainter painter(&image);
    makeSmooth(painter);
    paintPlateEdge(painter);
    paintWheel(painter);
    painter.end();
    // Converting to 24-bit RGB drops the alpha channel the painting used.
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage wheelAsShown()
{
    // Encodes into an in-memory buffer at JpegQuality and decodes it again, so the returned pixels
    // carry the coder's artefacts.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    wheel().save(&buffer, "JPG", JpegQuality);
    return QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB888);
}

QImage ballPicture(const QImage& shownWheel, int place)
{
    // The picture is a copy of the shown wheel's pixels under the place, made paintable with
    // alpha. centre is in the copy's own coordinates.
    const QRect at = ballRect(place);
    QImage image = shownWheel.copy(at).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    makeSmooth(painter);
    const QPointF centre(at.width() / 2.0, at.height() / 2.0);

    // It lies on the wheel: a soft shadow below and to the right.
    QRadialGradient shadow(centre + QPointF(1.6, 2.0), BallRadius + 2.5);
    shadow.setColorAt(0.6, QColor(0, 0, 0, 120));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre + QPointF(1.6, 2.0), BallRadius + 2.5, BallRadius + 2.5);

    // An orange ball lit from the upper left, like the wheel.
    QRadialGradient body(centre - QPointF(3.0, 3.4), BallRadius * 1.9);
    body.setColorAt(0.0, QColor(255, 246, 214));
    body.setColorAt(0.18, QColor(255, 190, 70));
    body.setColorAt(0.55, QColor(244, 128, 8));
    body.setColorAt(1.0, QColor(130, 50, 0));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(110, 40, 0), 0.7));
    painter.drawEllipse(centre, BallRadius, BallRadius);
    painter.end();
    // Returned as 24-bit RGB, the same pixel format as the wheel.
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace art
