/*
 * Builds the pay schedule's rows from the reels' pay table and paints them on a starry sky.
 * paySchedule() asks the pay table about every run length of the scatter and of each symbol in
 * ColumnSymbols, keeping only runs that pay. paySchedulePicture() lays out the title, the scatter
 * rows, the substitute note and three columns of symbol groups, with the doubled-pays rules under
 * the last column. SymbolStamps renders each symbol once and scales it for every use.
 */
#include "assets/art/pay_schedule.h"

#include "assets/art/painting.h"
#include "assets/art/random_stream.h"
#include "assets/art/symbol_cell.h"
#include "reels/pay_table.h"

#include <QRadialGradient>

#include <map>

namespace art {

namespace {

using reels::Symbol;

// Runs are listed from five symbols down to two.
constexpr int LongestRun = 5;

// Which symbols stand in which column, from the top; the right column ends with the
// rules on doubled pays instead of a third symbol.
const std::array<std::vector<Symbol>, 3> ColumnSymbols{{
    {Symbol::shuttle, Symbol::rocket, Symbol::jack},
    {Symbol::planet, Symbol::king, Symbol::ten},
    {Symbol::dish, Symbol::queen},
}};

const char* const DoubledPays[] = {"During FreeSpins All Pays", "Are Doubled. Pays Involving",
                                   "The Substitute Are Doubled."};

// The lettering: yellow with a dark outline.
const QColor Lettering(255, 230, 40);
const QColor Outline(25, 10, 0);

// Where things stand, in pixels.
constexpr qreal TitleCentreY = 22;
constexpr qreal ScatterTop = 50;
constexpr qreal ScatterSymbol = 21;
constexpr qreal ScatterPitch = 24;
constexpr qreal SubstituteLeft = 330;
constexpr qreal SubstituteSymbol = 40;
constexpr qreal ColumnsTop = 158;
constexpr qreal ColumnWidth = PayScheduleWidth / 3.0;
constexpr qreal RowSymbol = 24;
constexpr qreal RowPitch = 27;
constexpr qreal GroupGap = 13;

// The outline is stroked first and the fill painted over it, so only the outer half of the pen
// shows: 1.5 pixels for the default of 3.
void paintLettering(QPainter& painter, const QPainterPath& text, qreal outline = 3.0)
{
    painter.setPen(QPen(Outline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Lettering);
    painter.drawPath(text);
}

// A text with its ink's left edge at x and its ink centred on y.
QPainterPath textAt(const QString& text, qreal pixelSize, qreal x, qreal centreY)
{
    // The text is first centred at x = 0, then moved so that its ink's left edge, not the glyph
    // origin, sits on x.
    QPainterPath path = centredText(text, comicFont(pixelSize), QPointF(0, centreY));
    path.translate(x - path.boundingRect().left(), 0);
    return path;
}

// A dark blue night sky with faint clouds of gas and stars of every size.
void paintSky(QPainter& painter)
{
    const QRectF all(0, 0, PayScheduleWidth, PayScheduleHeight);
    painter.fillRect(all, verticalGradient(all, QColor(8, 16, 70), QColor(5, 12, 52), QColor(2, 6, 30)));
    // Clouds and stars all draw from this one fixed-seed stream in turn, so changing how many
    // values the clouds take shifts every star.
    RandomStream random(0x9A75C4ED01ULL);
    for (int i = 0; i < 7; ++i) {
        const QPointF at(random.uniform(0, PayScheduleWidth), random.uniform(0, PayScheduleHeight));
        const qreal radius = random.uniform(60, 170);
        QRadialGradient cloud(at, radius);
        const QColor tint = random.uniform() < 0.5 ? QColor(60, 70, 170, 40) : QColor(90, 40, 130, 30);
        cloud.setColorAt(0.0, tint);
        cloud.setColorAt(1.0, QColor(tint.red(), tint.green(), tint.blue(), 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(cloud);
        painter.drawEllipse(at, radius, radius);
    }
    for (int i = 0; i < 420; ++i) {
        const QPointF at(random.uniform(0, PayScheduleWidth), random.uniform(0, PayScheduleHeight));
        // Squaring and cubing size keeps most stars small and dim. Size 0.5 gives brightness 127
        // and radius 0.675; a size near 1 gives about 240 and 1.9. Each glow spans twice the
        // radius and fades to transparent.
        const double size = random.uniform();
        const int brightness = static_cast<int>(90 + 150 * size * size);
        const qreal radius = 0.5 + 1.4 * size * size * size;
        QRadialGradient star(at, radius * 2);
        star.setColorAt(0.0, QColor(brightness, brightness, std::min(255, brightness + 30)));
        star.setColorAt(1.0, QColor(brightness, brightness, 255, 0));
        painter.setBrush(star);
        painter.drawEllipse(at, radius * 2, radius * 2);
    }
}

// The symbol as the reels draw it, without the cell's ground, scaled to `size`.
class SymbolStamps {
public:
    // Each symbol is painted once into a transparent 90 x 90 image and kept, so later rows reuse
    // it and only the scaling to size is repeated.
    void paint(QPainter& painter, Symbol symbol, QPointF topLeft, qreal size)
    {
        auto stamp = stamps_.find(symbol);
        if (stamp == stamps_.end()) {
            QImage image(90, 90, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            makeSmooth(p);
            paintSymbol(p, symbol);
            p.end();
            stamp = stamps_.emplace(symbol, image).first;
        }
        painter.drawImage(QRectF(topLeft, QSizeF(size, size)), stamp->second);
    }

private:
    std::map<Symbol, QImage> stamps_;
};

// A row: the symbol `count` times from x, then its text.
void paintRow(QPainter& painter, SymbolStamps& stamps, const ScheduleRow& row, QPointF topLeft, qreal symbol,
              qreal pitch, qreal textLeft, qreal textSize)
{
    // Symbols stand pitch apart, and the text's ink is centred on the middle of the symbol row.
    for (int i = 0; i < row.count; ++i)
        stamps.paint(painter, row.symbol, topLeft + QPointF(i * pitch, 0), symbol);
    paintLettering(painter, textAt(row.text, textSize, textLeft, topLeft.y() + symbol / 2));
}

} // namespace

PaySchedule paySchedule()
{
    PaySchedule schedule;
    // Both here and for the columns, run lengths whose multiplier is zero are dropped, so a symbol
    // with fewer paying runs gets fewer rows.
    for (int scatters = LongestRun; scatters >= 2; --scatters)
        if (const std::int32_t pay = reels::scatterMultiplier(scatters))
            schedule.scatterRows.push_back({Symbol::scatter, scatters, QStringLiteral("%1 X COINS").arg(pay)});
    for (std::size_t column = 0; column < ColumnSymbols.size(); ++column)
        for (const Symbol symbol : ColumnSymbols[column]) {
            std::vector<ScheduleRow> rows;
            for (int run = LongestRun; run >= 2; --run)
                if (const std::int32_t pay = reels::multiplier(symbol, run))
                    rows.push_back({symbol, run, QString::number(pay)});
            // Each symbol's rows form one group, even when it has none, so the groups stay in step
            // with ColumnSymbols.
            schedule.columns[column].push_back(rows);
        }
    return schedule;
}

QImage paySchedulePicture()
{
    // RGB32 has no transparency; paintSky fills every pixel first.
    QImage picture(PayScheduleWidth, PayScheduleHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    makeSmooth(painter);
    paintSky(painter);
    SymbolStamps stamps;
    const PaySchedule schedule = paySchedule();

    paintLettering(painter, centredText(QStringLiteral("ZARNO PAY SCHEDULE"), comicFont(32),
                                        QPointF(PayScheduleWidth / 2.0, TitleCentreY)),
                   4.0);

    qreal scatterTop = ScatterTop;
    for (const ScheduleRow& row : schedule.scatterRows) {
        // Text starts at 14 + 5 × 24 + 10 = 144 whatever the count, so the amounts line up in one
        // column.
        paintRow(painter, stamps, row, QPointF(14, scatterTop), ScatterSymbol, ScatterPitch,
                 14 + LongestRun * ScatterPitch + 10, 18);
        scatterTop += ScatterPitch;
    }

    // The substitute stands to the right of the scatter rows, at the same top. Its two text lines
    // start at x = 380 and are centred 10 and 32 pixels below that top.
    stamps.paint(painter, Symbol::substitute, QPointF(SubstituteLeft, ScatterTop), SubstituteSymbol);
    const qreal substituteText = SubstituteLeft + SubstituteSymbol + 10;
    paintLettering(painter, textAt(QStringLiteral("SUBSTITUTES FOR ALL SYMBOLS"), 17, substituteText, ScatterTop + 10));
    paintLettering(painter, textAt(QStringLiteral("(Except Scatters)"), 17, substituteText, ScatterTop + 32));

    for (int column = 0; column < static_cast<int>(schedule.columns.size()); ++column) {
        // Each column is a third of the width. The symbol pitch is 26, so the text starts 5 × 26 +
        // 6 = 136 pixels to the right of the column's left edge.
        const qreal left = column * ColumnWidth + 10;
        qreal top = ColumnsTop;
        for (const std::vector<ScheduleRow>& rows : schedule.columns[static_cast<std::size_t>(column)]) {
            for (const ScheduleRow& row : rows) {
                paintRow(painter, stamps, row, QPointF(left, top), RowSymbol, RowSymbol + 2,
                         left + LongestRun * (RowSymbol + 2) + 6, 19);
                // Rows are 27 pixels apart, and each symbol's group is followed by a 13-pixel gap.
                top += RowPitch;
            }
            top += GroupGap;
        }
        // Only the right column, which holds two symbols, gets the rules, and they start where its
        // rows ended.
        if (column == static_cast<int>(ColumnSymbols.size()) - 1) {
            // The rules on doubled pays stand where a third symbol's rows would.
            const qreal centreX = column * ColumnWidth + ColumnWidth / 2;
            for (const char* line : DoubledPays) {
                // Each line is shrunk from 16 pixels as needed to fit the column width less 12
                // pixels. Lines are centred on the column, 24 pixels apart.
                paintLettering(painter, fittedText(QString::fromLatin1(line), 16, ColumnWidth - 12,
                                                   QPointF(centreX, top + 12)),
                               2.5);
                top += 24;
            }
        }
    }
    return picture;
}

} // namespace art
