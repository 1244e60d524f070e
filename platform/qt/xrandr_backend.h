#pragma once

#include "platform/display_switch.h"

#include <memory>

// Xlib's display connection, declared here so that no Xlib header (and none of its
// macros) reaches the files that include this one.
struct _XDisplay;

namespace platform::qt {

// The screen sizes of the X server, through the RandR screen-configuration requests:
// they change the size of the whole screen in one request, as a Windows mode change
// does, and every RandR server answers them (servers with per-output CRTCs apply them
// to the primary output). The backend opens its own connection to the display named by
// DISPLAY; without one, or without RandR, it offers no size and refuses every change.
class XrandrBackend : public ModeBackend {
public:
    XrandrBackend();
    ~XrandrBackend() override;
    XrandrBackend(const XrandrBackend&) = delete;
    XrandrBackend& operator=(const XrandrBackend&) = delete;

    std::vector<ModeSize> sizes() override;
    std::optional<ModeSize> current() override;
    bool set(ModeSize size) override;

private:
    struct CloseDisplay {
        void operator()(_XDisplay* display) const;
    };
    // Null when there is no X display with RandR to talk to.
    std::unique_ptr<_XDisplay, CloseDisplay> display_;
};

} // namespace platform::qt
