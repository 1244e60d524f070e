#include "platform/controls/kinds.h"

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

void Command3D::setValue(bool pressed)
{
    if (pressed && onClick)
        onClick();
}

void Option3D::setValue(bool value)
{
    if (value) {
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
    const bool changed = value_ != value;
    value_ = value;
    if (changed)
        notify(Property::Value);
    if (changed && onClick)
        onClick(value);
}

} // namespace platform
