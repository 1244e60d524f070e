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
    // Comic Neue stands in for Comic Sans MS; a condensed sans serif, as narrow as the
    // bitmap face, for MS Sans Serif, so that captions fit the controls made for it.
    QFont result;
    if (f.name == "Comic Sans MS") {
        result.setFamily(QStringLiteral("Comic Neue"));
    } else {
        result.setStyleHint(QFont::SansSerif);
        result.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    }
    result.setPointSizeF(f.size);
    result.setBold(f.bold);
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
