#include "machine/one_game_at_a_time.h"
#include "platform/controls/kinds.h"

namespace machine {

bool OneGameAtATime::holdPress(platform::Command3D& button)
{
    if (!running_)
        return false;
    heldPress_ = &button;
    return true;
}

bool OneGameAtATime::holdOptions(std::function<void()> open)
{
    if (!running_)
        return false;
    heldOptions_ = std::move(open);
    return true;
}

bool OneGameAtATime::holdSwitch(std::function<void()> makeSwitch)
{
    if (!running_ && !featureRuns_())
        return false;
    heldSwitch_ = std::move(makeSwitch);
    return true;
}

// Each held action goes through its own handler again, which holds it anew should a
// game run by then.
void OneGameAtATime::gameBooked()
{
    running_ = false;
    const std::function<void()> makeSwitch = featureRuns_() ? nullptr : std::exchange(heldSwitch_, nullptr);
    const std::function<void()> open = std::exchange(heldOptions_, nullptr);
    platform::Command3D* button = std::exchange(heldPress_, nullptr);
    if (makeSwitch)
        makeSwitch();
    if (open)
        open();
    if (button && button->visible() && button->enabled())
        button->setValue(true);
}

} // namespace machine
