/*
 * Stores a window's state and tells the attached view which property changed; caption, visibility
 * and the enabled state notify only on a real change, while the geometry setters notify on every
 * call.
 */
#include "platform/controls/form.h"

namespace platform {

void Form::setCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    notify(Property::Caption);
}

void Form::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    notify(Property::Visible);
}

void Form::show()
{
    // Read before setVisible changes it, so onActivate runs only when a hidden window is shown;
    // Front is notified even for a window already visible.
    const bool wasShown = visible_;
    setVisible(true);
    notify(Property::Front);
    if (!wasShown && onActivate)
        onActivate();
}

void Form::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    notify(Property::Enabled);
}

void Form::move(Twips left, Twips top)
{
    left_ = left;
    top_ = top;
    notify(Property::Geometry);
}

void Form::setSize(Twips width, Twips height)
{
    width_ = width;
    height_ = height;
    notify(Property::Geometry);
}

void Form::setHeight(Twips height)
{
    height_ = height;
    notify(Property::Height);
}

void Form::setClientSize(Twips width, Twips height)
{
    clientWidth_ = width;
    clientHeight_ = height;
    notify(Property::Geometry);
}

} // namespace platform
