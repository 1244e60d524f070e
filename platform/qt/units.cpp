#include "platform/qt/units.h"

#include <QApplication>
#include <QPalette>

#include <cmath>
#include <map>

namespace platform::qt {

int pixels(Twips twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

QRect pixelRect(Twips left, Twips top, Twips width, Twips height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

QRect pixelRect(const Control& control)
{
    return pixelRect(control.left(), control.top(), control.width(), control.height());
}

QColor colour(Colour bbggrr)
{
    if (bbggrr & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (bbggrr & 0xFFu) {
        case 0x05: return palette.color(QPalette::Base);          // window background
        case 0x08: return palette.color(QPalette::Text);          // window text
        case 0x0F: return palette.color(QPalette::Button);        // button face
        case 0x12: return palette.color(QPalette::ButtonText);    // button text
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

QFont font(const Font& f)
{
    QFont result;
    // The toolkit the machine was made for sized its fonts in whole pixels at 96 dots per
    // inch (8.25 points: 11 pixels), as its controls are placed in whole pixels.
    result.setPixelSize(static_cast<int>(std::lround(f.size * 96.0 / 72.0)));
    result.setBold(f.bold);
    if (f.name == "Comic Sans MS") {
        result.setFamily(QStringLiteral("Comic Neue"));
        // The regular face sets the texts that line their words up with runs of blanks,
        // thirty of them between "<<<Faster" and "Slower>>>". Comic Neue's blank is a
        // tenth wider than Comic Sans MS's (0.299 of the size), which pushed such a
        // text's last word out of its label; at nine tenths of its width it has the
        // original's blank. The bold face (displays, panels, frames) has no such runs
        // and keeps its width: its letters are narrower than the original's already.
        if (!f.bold)
            result.setStretch(90);
    } else {
        // A condensed sans serif, as narrow as the bitmap face of MS Sans Serif, so that
        // captions fit the controls made for it.
        result.setStyleHint(QFont::SansSerif);
        result.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    }
    // Every property is the font's own: a widget's or a painter's font would otherwise
    // take those not set here (a stretch, for one) from the container's font.
    result.setResolveMask(QFont::AllPropertiesResolved);
    return result;
}

const QPixmap& pixmap(const Picture& picture)
{
    static std::map<std::string, QPixmap> loaded;
    auto found = loaded.find(picture.name);
    if (found == loaded.end()) {
        QPixmap pixels;
        if (!picture.empty())
            pixels.load(QStringLiteral(":/pictures/") + QString::fromStdString(picture.name));
        found = loaded.emplace(picture.name, pixels).first;
    }
    return found->second;
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace platform::qt
