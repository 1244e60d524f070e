/*
 * Each setter stores a caption, colour, font or alignment and tells the attached view which
 * property changed. Setting the value already held returns early, so no redraw is asked for.
 */
#include "platform/controls/captioned.h"

namespace platform {

void Captioned::setCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    notify(Property::Caption);
}

void Captioned::setForeColor(Colour colour)
{
    if (foreColor_ == colour)
        return;
    foreColor_ = colour;
    notify(Property::Colours);
}

void Captioned::setBackColor(Colour colour)
{
    if (backColor_ == colour)
        return;
    backColor_ = colour;
    notify(Property::Colours);
}

void Captioned::setFont(const Font& font)
{
    if (font_ == font)
        return;
    font_ = font;
    notify(Property::Font);
}

void Captioned::setAlignment(Alignment alignment)
{
    if (alignment_ == alignment)
        return;
    alignment_ = alignment;
    // Alignment reports Property::Caption because Property has no alignment member.
    notify(Property::Caption);
}

} // namespace platform
