/*
 * Keeps the running flag that each hold method tests, and the held actions that releaseHeld posts
 * to the event loop once the flag is cleared.
 */
#include "machine/one_game_at_a_time.h"
#include "platform/controls/kinds.h"
#include "platform/services.h"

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

bool OneGameAtATime::holdSwitch(int slot, std::function<void()> makeSwitch)
{
    // A switch also waits while playerEngaged_ reports a feature or an open gamble, even with no
    // game running.
    if (!running_ && !playerEngaged_())
        return false;
    heldSwitch_ = std::move(makeSwitch);
    heldSwitchSlot_ = slot;
    return true;
}

void OneGameAtATime::releaseHeld()
{
    if (running_)
        return;
    // While still engaged, the switch stays held for a later release.
    if (heldSwitch_ && !playerEngaged_())
        events_.post(std::exchange(heldSwitch_, nullptr));
    if (heldOptions_)
        events_.post(std::exchange(heldOptions_, nullptr));
    if (platform::Command3D* button = std::exchange(heldPress_, nullptr))
        events_.post([button] {
            if (button->visible() && button->enabled())
                button->setValue(true);
        });
}

} // namespace machine
