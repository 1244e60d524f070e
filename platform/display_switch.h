#pragma once

#include "platform/services.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// A screen size in pixels.
struct ModeSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(const ModeSize&, const ModeSize&) = default;
};

// The few screen-size calls of the windowing system, kept this small so that the
// switching rules above them can be tested without a display.
class ModeBackend {
public:
    virtual ~ModeBackend() = default;
    // The sizes the screen offers, in the system's own order; empty when it cannot
    // switch at all.
    virtual std::vector<ModeSize> sizes() = 0;
    // The size in force now, or nothing when it cannot be read.
    virtual std::optional<ModeSize> current() = 0;
    // Switches the screen to one of the offered sizes; false when the system refuses.
    virtual bool set(ModeSize size) = 0;
};

// The display-mode enumeration and change of the Display service, over a backend.
// Windows keeps the display's own mode and gives it back for a request of 0 x 0; the
// windowing systems here have no such rule, so the switch remembers the mode in force
// before its first change and restores that.
class DisplaySwitch {
public:
    // The answers of a change, as the Display service gives them.
    static constexpr std::int32_t Successful = 0;
    static constexpr std::int32_t Failed = -1;
    static constexpr std::int32_t BadMode = -2;

    explicit DisplaySwitch(ModeBackend& backend);

    // Mode numbers 0 to n-1 are the offered sizes in the backend's order; past them the
    // answer is false and `mode` is left alone.
    bool enumDisplaySettings(std::int32_t modeNumber, DisplayMode& mode);
    // Switches to the requested width and height when the screen offers that size, or
    // restores the remembered mode for 0 x 0. A size not offered is refused (BadMode)
    // and nothing changes. The program always flags both the width and the height, so
    // the size alone is read.
    std::int32_t changeDisplaySettings(const DisplayMode& mode);

private:
    std::int32_t restoreOriginal();

    ModeBackend& backend_;
    // The mode in force before the first change since the last restore.
    std::optional<ModeSize> original_;
};

} // namespace platform
