#pragma once

#include "platform/display_switch.h"
#include "platform/qt/randr_backend.h"
#include "platform/services.h"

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

private:
    RandrBackend backend_;
    DisplaySwitch switch_;
};

} // namespace platform::qt
