#pragma once

#include "platform/display_switch.h"
#include "platform/qt/randr_backend.h"
#include "platform/services.h"

#include <functional>
#include <utility>

namespace platform::qt {

// The display services of the program: the screen's dots per inch from Qt, display
// modes through RandR, and the version record of this platform. The dots per inch are
// read from the primary screen, so the QGuiApplication must exist by then.
class QtDisplay : public Display {
public:
    QtDisplay();

    std::int32_t dotsPerInchX() override;
    bool enumDisplaySettings(std::int32_t modeNumber, DisplayMode& mode) override;
    std::int32_t changeDisplaySettings(const DisplayMode& mode, std::uint32_t flags) override;
    std::int32_t versionEx(VersionRecord& record) override;

    // `hook` runs once, just before the first request for a mode of the program's own
    // (a request for the display's own mode does not count): from then on the screen
    // may differ from what the program found.
    void beforeFirstChange(std::function<void()> hook) { beforeFirstChange_ = std::move(hook); }

private:
    RandrBackend backend_;
    DisplaySwitch switch_;
    std::function<void()> beforeFirstChange_;
};

} // namespace platform::qt
