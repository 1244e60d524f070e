#include "platform/qt/randr_backend.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace platform::qt {
namespace {

// XCB's replies are allocated with malloc and given to the caller.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
using ScreenInfo = std::unique_ptr<xcb_randr_get_screen_info_reply_t, FreeReply>;

// Asks the server afresh each time, so that a size changed by someone else since the
// last request is seen. No reply comes over a broken connection.
ScreenInfo readScreenInfo(xcb_connection_t* connection, xcb_window_t root)
{
    if (connection == nullptr)
        return nullptr;
    return ScreenInfo(xcb_randr_get_screen_info_reply(
        connection, xcb_randr_get_screen_info(connection, root), nullptr));
}

std::vector<ModeSize> offeredSizes(const xcb_randr_get_screen_info_reply_t& info)
{
    const xcb_randr_screen_size_t* sizes = xcb_randr_get_screen_info_sizes(&info);
    const int count = xcb_randr_get_screen_info_sizes_length(&info);
    std::vector<ModeSize> offered;
    for (int i = 0; i < count; ++i)
        offered.push_back({sizes[i].width, sizes[i].height});
    return offered;
}

// The root window of the screen the connection was opened for.
xcb_window_t rootOf(xcb_connection_t* connection, int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return XCB_WINDOW_NONE;
    return screens.data->root;
}

// RandR 1.1 is where the screen-configuration requests carry a rate; the server treats
// a client that has not said which version it speaks as one of 1.0.
bool speaksRandr(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_randr_id);
    if (extension == nullptr || !extension->present)
        return false;
    const std::unique_ptr<xcb_randr_query_version_reply_t, FreeReply> version(
        xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 1), nullptr));
    return version && (version->major_version > 1 || version->minor_version >= 1);
}

} // namespace

void RandrBackend::Disconnect::operator()(xcb_connection_t* connection) const
{
    xcb_disconnect(connection);
}

RandrBackend::RandrBackend()
{
    int screenNumber = 0;
    connection_.reset(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection_.get()) != 0) {
        connection_.reset();
        return;
    }
    root_ = rootOf(connection_.get(), screenNumber);
    if (root_ == XCB_WINDOW_NONE || !speaksRandr(connection_.get()))
        connection_.reset();
}

RandrBackend::~RandrBackend() = default;

std::vector<ModeSize> RandrBackend::sizes()
{
    const ScreenInfo info = readScreenInfo(connection_.get(), root_);
    if (!info)
        return {};
    return offeredSizes(*info);
}

std::optional<ModeSize> RandrBackend::current()
{
    const ScreenInfo info = readScreenInfo(connection_.get(), root_);
    if (!info)
        return std::nullopt;
    const std::vector<ModeSize> offered = offeredSizes(*info);
    if (info->sizeID >= offered.size())
        return std::nullopt;
    return offered[info->sizeID];
}

bool RandrBackend::set(ModeSize size)
{
    const ScreenInfo info = readScreenInfo(connection_.get(), root_);
    if (!info)
        return false;
    const std::vector<ModeSize> offered = offeredSizes(*info);
    for (std::size_t index = 0; index < offered.size(); ++index) {
        if (offered[index] != size)
            continue;
        // The screen keeps its rotation; a rate of 0 lets the server pick the size's
        // usual one.
        const std::unique_ptr<xcb_randr_set_screen_config_reply_t, FreeReply> reply(
            xcb_randr_set_screen_config_reply(connection_.get(),
                xcb_randr_set_screen_config(connection_.get(), root_, XCB_CURRENT_TIME,
                    info->config_timestamp, static_cast<std::uint16_t>(index), info->rotation, 0),
                nullptr));
        return reply && reply->status == XCB_RANDR_SET_CONFIG_SUCCESS;
    }
    return false;
}

} // namespace platform::qt
