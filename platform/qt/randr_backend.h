#pragma once

#include "platform/display_switch.h"

#include <cstdint>
#include <memory>

// XCB's connection, declared here so that no XCB header reaches the files that include
// this one.
struct xcb_connection_t;

namespace platform::qt {

// The screen sizes of the X server, through the RandR screen-configuration requests:
// they change the size of the whole screen in one request, as a Windows mode change
// does, and every RandR server answers them (servers with per-output CRTCs apply them
// to the primary output). The backend opens its own connection to the display named by
// DISPLAY; without one, or without RandR, it offers no size and refuses every change.
// The connection is XCB's, which answers a request over a broken connection with no
// reply: the program asks for its display mode back on its way out even when the
// display has been lost, where Xlib would end the process instead.
class RandrBackend : public ModeBackend {
public:
    RandrBackend();
    ~RandrBackend() override;
    RandrBackend(const RandrBackend&) = delete;
    RandrBackend& operator=(const RandrBackend&) = delete;

    std::vector<ModeSize> sizes() override;
    std::optional<ModeSize> current() override;
    bool set(ModeSize size) override;

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };
    // Null when there is no X display with RandR to talk to.
    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    std::uint32_t root_ = 0;
};

} // namespace platform::qt
