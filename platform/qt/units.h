#pragma once

#include "platform/controls/control.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>

// Conversions from the machine's units (twips, BBGGRR colours, font names, picture
// names) to Qt's. The machine never sees pixels; only this layer does.
namespace platform::qt {

int pixels(Twips twips);
QRect pixelRect(Twips left, Twips top, Twips width, Twips height);
QRect pixelRect(const Control& control);
// System colours (high bit set) map to the desktop palette.
QColor colour(Colour bbggrr);
QFont font(const Font& font);
// The picture carried in the program under this name; a null pixmap for no picture.
const QPixmap& pixmap(const Picture& picture);
// "&exit" and the like keep their access-key marks; Qt reads them the same way.
QString text(const std::string& utf8);

} // namespace platform::qt
