/*
 * Setters of Timer and MenuItem store the new enabled state or interval and tell the attached
 * view, skipping the call when the value is unchanged.
 */
#include "platform/controls/timer.h"

namespace platform {

void Timer::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (view_)
        view_->changed();
}

void Timer::setInterval(std::int32_t ms)
{
    if (interval_ == ms)
        return;
    interval_ = ms;
    if (view_)
        view_->changed();
}

void MenuItem::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (view_)
        view_->changed();
}

} // namespace platform
