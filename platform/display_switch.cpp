/*
 * Answers mode queries from the backend's offered sizes and switches among them, remembering the
 * size in force before the first switch so that a 0 x 0 request restores it.
 */
#include "platform/display_switch.h"

#include <algorithm>

namespace platform {

DisplaySwitch::DisplaySwitch(ModeBackend& backend)
    : backend_(backend)
{
}

bool DisplaySwitch::enumDisplaySettings(std::int32_t modeNumber, DisplayMode& mode)
{
    const std::vector<ModeSize> offered = backend_.sizes();
    if (modeNumber < 0 || static_cast<std::size_t>(modeNumber) >= offered.size())
        return false;
    const ModeSize size = offered[static_cast<std::size_t>(modeNumber)];
    mode = DisplayMode{
        .fields = DisplayMode::PelsWidth | DisplayMode::PelsHeight,
        .pelsWidth = size.width,
        .pelsHeight = size.height,
    };
    return true;
}

std::int32_t DisplaySwitch::changeDisplaySettings(const DisplayMode& mode)
{
    const ModeSize wanted{mode.pelsWidth, mode.pelsHeight};
    if (wanted == ModeSize{})
        return restoreOriginal();

    const std::vector<ModeSize> offered = backend_.sizes();
    if (std::find(offered.begin(), offered.end(), wanted) == offered.end())
        return BadMode;
    // Without the mode in force now there would be nothing to restore at exit.
    const std::optional<ModeSize> before = original_ ? original_ : backend_.current();
    if (!before || !backend_.set(wanted))
        return Failed;
    // Set only after a successful switch and kept across later switches, so a restore returns to
    // the size before the first one.
    original_ = before;
    return Successful;
}

std::int32_t DisplaySwitch::restoreOriginal()
{
    if (!original_)
        return Successful;
    // On failure original_ is kept, so a later 0 x 0 request can retry; with nothing remembered
    // the restore succeeds without touching the screen.
    if (!backend_.set(*original_))
        return Failed;
    original_.reset();
    return Successful;
}

} // namespace platform
