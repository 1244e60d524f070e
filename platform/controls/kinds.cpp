/*
 * Setters of the control kinds that notify their view, the option-group rule and the text box's
 * character filter. Option3D's setValue, click and showSelected all go through take, which alone
 * changes value_. TextBox walks UTF-8 text one character at a time.
 */
#include "platform/controls/kinds.h"

#include "platform/utf8.h"

namespace platform {

void PictureBox::setPicture(const Picture& picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    notify(Property::Picture);
}

void Image::setPicture(const Picture& picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    notify(Property::Picture);
}

void Line::setEnds(Twips x1, Twips y1, Twips x2, Twips y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    notify(Property::Ends);
}

void Command3D::setPicture(const Picture& picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    notify(Property::Picture);
}

// Only pressing runs onClick; false does nothing and no pressed state is kept.
void Command3D::setValue(bool pressed)
{
    if (pressed && onClick)
        onClick();
}

bool Option3D::take(bool value)
{
    if (value) {
        // A button without a container clears nothing; siblings are cleared directly, so their
        // onClick never runs.
        if (Control* box = container()) {
            for (Control* sibling : box->children()) {
                if (sibling != this && sibling->kind() == Kind::Option3D) {
                    auto* other = static_cast<Option3D*>(sibling);
                    if (other->value_) {
                        other->value_ = false;
                        other->notify(Property::Value);
                    }
                }
            }
        }
    }
    // Compared after the siblings are cleared: reselecting a selected button returns false, so
    // setValue runs no handler, while click runs it anyway.
    const bool changed = value_ != value;
    value_ = value;
    if (changed)
        notify(Property::Value);
    return changed;
}

void Option3D::setValue(bool value)
{
    if (take(value) && onClick)
        onClick(value);
}

void Option3D::click()
{
    take(true);
    if (onClick)
        onClick(true);
}

void Option3D::showSelected()
{
    take(true);
}

bool TextBox::holds(std::string_view text) const
{
    for (const utf8::Character& character : utf8::characters(text))
        if (!holds(character.code))
            return false;
    return true;
}

void TextBox::enterText(std::string_view text)
{
    std::string kept;
    for (const utf8::Character& character : utf8::characters(text))
        if (holds(character.code) && !isControl(character.code))
            kept += character.bytes;
    setText(kept);
}

} // namespace platform
