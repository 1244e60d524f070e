/*
 * Paints the main window's background picture once, as a QImage of BackgroundSize. background()
 * lays a red lacquer base, then paints over it the steel button deck, a gold pinstripe round the
 * visible area, the reel panel with its uprights, recesses and rivets, and the row of captioned
 * display bars. The helpers share one QPainter and set their own pen and brush, so each layer
 * covers whatever was painted before it. All positions come from the constants here and the
 * rectangles in the header.
 */
#include "assets/art/background.h"

#include "assets/art/cabinet_texture.h"
#include "assets/art/painting.h"

#include <QPainter>

namespace art {

namespace {

// BackgroundSize is 456 high, so the pinstripe and shade stop 11 pixels above the picture's bottom
// edge.
constexpr int VisibleHeight = 445; // the window shows no more of the picture
// Encloses every ReelArea with room to spare: reels span x 58..581 and y 69..343, the frame
// 51.5..588.5 and 62.5..350.5.
constexpr QRectF ReelFrame(51.5, 62.5, 537, 288);
// The deck runs from here to the bottom, 456 - 355 = 101 pixels.
constexpr int DeckTop = 355;
constexpr qreal CaptionMiddle = 15.5;
constexpr qreal CaptionPixels = 21;

// A recess for a display or reel: black inside, with a chrome lip that is dark along
// the top and left and bright along the bottom and right, so the black seems sunk in.
void paintRecess(QPainter& painter, const QRect& area)
{
    // The 3-pixel pen is centred 1.5 pixels outside the area, so the lip covers the 3 pixels round
    // it without reaching inside; the black fill then keeps the area itself black.
    const QRectF lip = QRectF(area).adjusted(-1.5, -1.5, 1.5, 1.5);
    QLinearGradient chrome(lip.topLeft(), lip.bottomRight());
    chrome.setColorAt(0.0, QColor(30, 24, 28));
    chrome.setColorAt(0.5, QColor(120, 116, 126));
    chrome.setColorAt(1.0, QColor(206, 204, 214));
    painter.setPen(QPen(QBrush(chrome), 3.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(lip);
    painter.fillRect(area, Qt::black);
}

void paintCaption(QPainter& painter, const QString& caption, qreal centreX)
{
    const QPainterPath text = centredText(caption, comicFont(CaptionPixels), QPointF(centreX, CaptionMiddle));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawPath(text.translated(1.6, 1.8));
    paintGlossy(painter, text,
                {verticalGradient(text.boundingRect(), QColor(255, 255, 190), QColor(255, 226, 0), QColor(240, 160, 0)),
                 QColor(60, 0, 0), 1.2, QColor(60, 0, 0)});
}

void paintDisplayRow(QPainter& painter)
{
    for (std::size_t i = 0; i < DisplayBars.size(); ++i) {
        paintRecess(painter, DisplayBars[i]);
        // For the first bar, QRectF(62, 29, 156, 20) has centre x 140, so its caption is centred
        // at 140.5.
        paintCaption(painter, QString::fromLatin1(DisplayCaptions[i]), QRectF(DisplayBars[i]).center().x() + 0.5);
    }
}

// A chrome screw head.
void paintRivet(QPainter& painter, QPointF at)
{
    QRadialGradient head(at - QPointF(1.2, 1.2), 4.5);
    head.setColorAt(0.0, Qt::white);
    head.setColorAt(0.6, QColor(170, 170, 184));
    head.setColorAt(1.0, QColor(60, 60, 72));
    painter.setPen(QPen(QColor(40, 0, 0), 0.8));
    painter.setBrush(head);
    painter.drawEllipse(at, 3.2, 3.2);
    painter.setPen(QPen(QColor(70, 70, 84), 0.9));
    painter.drawLine(at + QPointF(-1.8, 1.8), at + QPointF(1.8, -1.8));
}

// The uprights between the reels are rounded red pillars with a gold boss halfway down.
void paintUpright(QPainter& painter, int left, int right)
{
    const QRectF pillar(left, ReelFrame.top() + 3, right - left + 1, ReelFrame.height() - 6);
    QLinearGradient shade(pillar.topLeft(), pillar.topRight());
    shade.setColorAt(0.0, QColor(0, 0, 0, 130));
    shade.setColorAt(0.4, QColor(255, 140, 130, 60));
    shade.setColorAt(1.0, QColor(0, 0, 0, 150));
    painter.fillRect(pillar, shade);

    // The diamond is 18 pixels tall and 11 wide, centred on the pillar.
    const QPointF boss(pillar.center().x(), pillar.center().y());
    QPolygonF diamond({boss + QPointF(0, -9), boss + QPointF(5.5, 0), boss + QPointF(0, 9), boss + QPointF(-5.5, 0)});
    painter.setPen(QPen(QColor(70, 20, 0), 0.8));
    painter.setBrush(gold(boss + QPointF(-5, -9), boss + QPointF(5, 9)));
    painter.drawPolygon(diamond);
}

void paintReelFrame(QPainter& painter)
{
    // The reel panel sits a little deeper than the cabinet front.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(ReelFrame, 8, 8);

    // Five reel areas give four uprights. Each fills the gap between neighbours less 3 pixels a
    // side: from 149 + 3 = 152 to 166 - 3 = 163, which makes a 12-pixel pillar.
    for (std::size_t i = 0; i + 1 < ReelAreas.size(); ++i)
        paintUpright(painter, ReelAreas[i].right() + 3, ReelAreas[i + 1].left() - 3);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 0, 0, 200), 6.0));
    painter.drawRoundedRect(ReelFrame.adjusted(-1, -1, 1, 1), 9, 9);
    painter.setPen(QPen(QBrush(gold(ReelFrame.topLeft(), ReelFrame.bottomLeft())), 3.4));
    painter.drawRoundedRect(ReelFrame, 8, 8);

    for (const QRect& area : ReelAreas)
        paintRecess(painter, area);

    // Corners left of x 300 move half a pixel left and those above y 200 move half a pixel up, so
    // each rivet sits half a pixel further out than the frame's corner.
    for (const QPointF corner : {ReelFrame.topLeft(), ReelFrame.topRight(), ReelFrame.bottomLeft(), ReelFrame.bottomRight()})
        paintRivet(painter, corner + QPointF(corner.x() < 300 ? -0.5 : 0.5, corner.y() < 200 ? -0.5 : 0.5));
}

void paintButtonDeck(QPainter& painter)
{
    const QRect deck(0, DeckTop, BackgroundSize.width(), BackgroundSize.height() - DeckTop);
    painter.drawImage(deck.topLeft(), brushedSteel(deck.size()));
    QLinearGradient shadow(QPointF(0, DeckTop), QPointF(0, DeckTop + 6));
    shadow.setColorAt(0.0, QColor(0, 0, 0, 120));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(0, DeckTop, deck.width(), 6), shadow);
    // A 3-pixel gold strip at y 352..355, between the reel frame's bottom (350.5) and the deck.
    painter.fillRect(QRectF(0, DeckTop - 3, deck.width(), 3), gold(QPointF(0, DeckTop - 3), QPointF(0, DeckTop)));
}

// A gold pinstripe round the visible part of the cabinet, with a soft shade inside it.
void paintCabinetEdge(QPainter& painter)
{
    // Inset 2.5 pixels, so the 1.4-pixel gold line falls inside the darker 5-pixel border drawn
    // round the visible area.
    const QRectF edge(2.5, 2.5, BackgroundSize.width() - 5, VisibleHeight - 5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 5.0));
    painter.drawRect(QRectF(0, 0, BackgroundSize.width(), VisibleHeight));
    painter.setPen(QPen(QBrush(gold(edge.topLeft(), edge.bottomLeft())), 1.4));
    painter.drawRoundedRect(edge, 5, 5);
}

} // namespace

// The order of layers matters. The pinstripe is drawn after the deck, so it crosses it. The reel
// frame and display row come last, so their black recesses stay black on top of everything else.
QImage background()
{
    QImage image = redLacquer(BackgroundSize);
    QPainter painter(&image);
    makeSmooth(painter);
    paintButtonDeck(painter);
    paintCabinetEdge(painter);
    paintReelFrame(painter);
    paintDisplayRow(painter);
    return image;
}

} // namespace art
