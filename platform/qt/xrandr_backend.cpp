#include "platform/qt/xrandr_backend.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <poll.h>
#include <sys/socket.h>

namespace platform::qt {
namespace {

struct FreeConfiguration {
    void operator()(XRRScreenConfiguration* configuration) const
    {
        XRRFreeScreenConfigInfo(configuration);
    }
};
using Configuration = std::unique_ptr<XRRScreenConfiguration, FreeConfiguration>;

// Whether the server is still at the other end of the connection. Xlib answers a
// request over a connection the server has closed by ending the process (the I/O error
// handler that Qt installs ends in exit), and the program asks for its display mode back
// even when its own display has been lost. A closed connection reads as its end at
// once, without a request; bytes waiting (an event the server sends every client) mean
// the server is there.
bool serverStillThere(::Display* display)
{
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    if (::poll(&connection, 1, 0) != 1)
        return true;
    char next = 0;
    return ::recv(connection.fd, &next, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

// Asks the server afresh each time, so that a size changed by someone else since the
// last request is seen.
Configuration readConfiguration(::Display* display)
{
    if (display == nullptr || !serverStillThere(display))
        return nullptr;
    return Configuration(XRRGetScreenInfo(display, DefaultRootWindow(display)));
}

std::vector<ModeSize> offeredSizes(XRRScreenConfiguration* configuration)
{
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(configuration, &count);
    std::vector<ModeSize> offered;
    for (int i = 0; i < count; ++i)
        offered.push_back({static_cast<std::uint32_t>(sizes[i].width),
                           static_cast<std::uint32_t>(sizes[i].height)});
    return offered;
}

} // namespace

void XrandrBackend::CloseDisplay::operator()(_XDisplay* display) const
{
    XCloseDisplay(display);
}

XrandrBackend::XrandrBackend()
    : display_(XOpenDisplay(nullptr))
{
    int eventBase = 0;
    int errorBase = 0;
    if (display_ && !XRRQueryExtension(display_.get(), &eventBase, &errorBase))
        display_.reset();
}

XrandrBackend::~XrandrBackend() = default;

std::vector<ModeSize> XrandrBackend::sizes()
{
    const Configuration configuration = readConfiguration(display_.get());
    if (!configuration)
        return {};
    return offeredSizes(configuration.get());
}

std::optional<ModeSize> XrandrBackend::current()
{
    const Configuration configuration = readConfiguration(display_.get());
    if (!configuration)
        return std::nullopt;
    Rotation rotation = 0;
    const SizeID index = XRRConfigCurrentConfiguration(configuration.get(), &rotation);
    const std::vector<ModeSize> offered = offeredSizes(configuration.get());
    if (index >= offered.size())
        return std::nullopt;
    return offered[index];
}

bool XrandrBackend::set(ModeSize size)
{
    const Configuration configuration = readConfiguration(display_.get());
    if (!configuration)
        return false;
    const std::vector<ModeSize> offered = offeredSizes(configuration.get());
    for (std::size_t index = 0; index < offered.size(); ++index) {
        if (offered[index] != size)
            continue;
        // The screen keeps its rotation; the server picks the size's usual rate.
        Rotation rotation = 0;
        XRRConfigCurrentConfiguration(configuration.get(), &rotation);
        const Status status = XRRSetScreenConfig(display_.get(), configuration.get(),
            DefaultRootWindow(display_.get()), static_cast<int>(index), rotation, CurrentTime);
        return status == RRSetConfigSuccess;
    }
    return false;
}

} // namespace platform::qt
