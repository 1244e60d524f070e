#include "assets/art/icon.h"

#include "assets/art/globe.h"

#include <QPainter>
#include <array>

namespace art {

namespace {

constexpr int IconSize = 30;
constexpr double GlobeRadius = 13.2;
constexpr double ShowEuropeAndAfrica = -100.0; // turn from the globe's rest position

// A short, flat palette gives the icon its crisp look; entry 0 is the transparent surround.
constexpr std::array<QRgb, 20> Palette{
    0x00000000, 0xFF101830, 0xFF0A2878, 0xFF14469E, 0xFF2266C4, 0xFF3C8CE6, 0xFF78B4F5,
    0xFFB4DCFF, 0xFF144C1E, 0xFF287A2C, 0xFF54A03C, 0xFF7C5028, 0xFFAA8246, 0xFFD2B478,
    0xFFF0F5FF, 0xFF8090A8, 0xFF505868, 0xFF000000, 0xFF5A96D2, 0xFF1E3250};

int nearestEntry(QRgb colour)
{
    int best = 1;
    int bestDistance = INT32_MAX;
    for (int i = 1; i < static_cast<int>(Palette.size()); ++i) {
        const int dr = qRed(colour) - qRed(Palette[static_cast<std::size_t>(i)]);
        const int dg = qGreen(colour) - qGreen(Palette[static_cast<std::size_t>(i)]);
        const int db = qBlue(colour) - qBlue(Palette[static_cast<std::size_t>(i)]);
        const int distance = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace

QImage windowIcon()
{
    // Draw the globe in full colour inside a dark ring, then map each pixel to the palette.
    QImage full(IconSize, IconSize, QImage::Format_ARGB32);
    full.fill(Qt::transparent);
    {
        QPainter painter(&full);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Palette[1]));
        painter.drawEllipse(QPointF(IconSize / 2.0, IconSize / 2.0), GlobeRadius + 1.3, GlobeRadius + 1.3);
        SphereView view = earthView(ShowEuropeAndAfrica);
        view.ambient = 0.5; // flat light reads better at this size
        view.haloStrength = 0.0;
        const QPointF centre(IconSize / 2.0, IconSize / 2.0);
        painter.drawImage(0, 0, renderSphere(QSize(IconSize, IconSize), centre, GlobeRadius, view, earthSurface));
    }

    QImage icon(IconSize, IconSize, QImage::Format_Indexed8);
    QList<QRgb> table(Palette.begin(), Palette.end());
    icon.setColorTable(table);
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize; ++x) {
            const QRgb pixel = full.pixel(x, y);
            icon.setPixel(x, y, static_cast<uint>(qAlpha(pixel) < 128 ? 0 : nearestEntry(pixel)));
        }
    return icon;
}

} // namespace art
