/*
 * Control keeps a containment tree: addBehind links a child to its container, and form() walks up
 * through the containers to find the window. Each setter skips unchanged values and otherwise
 * tells the view what changed.
 */
#include "platform/controls/control.h"

#include <utility>

namespace platform {

Control::Control(Kind kind, std::string name, std::int16_t index)
    : kind_(kind), name_(std::move(name)), index_(index)
{
}

void Control::addBehind(Control& child)
{
    child.container_ = this;
    // The child is appended, so children stay front first and each later call lands further back.
    children_.push_back(&child);
}

const Form* Control::form() const
{
    const Control* top = this;
    // The walk ends at the outermost container; window_ stays null until the window sets it, so a
    // control not yet placed answers null.
    while (top->container_)
        top = top->container_;
    return top->window_;
}

void Control::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    notify(Property::Visible);
}

void Control::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    notify(Property::Enabled);
}

void Control::move(Twips left, Twips top, Twips width, Twips height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Property::Geometry);
}

void Control::notify(Property property)
{
    // With no view attached, the change is only stored.
    if (view_)
        view_->changed(property);
}

} // namespace platform
