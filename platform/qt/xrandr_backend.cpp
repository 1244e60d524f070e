#include "platform/qt/xrandr_backend.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace platform::qt {
namespace {

struct FreeConfiguration {
    void operator()(XRRScreenConfiguration* configuration) const
    {
        XRRFreeScreenConfigInfo(configuration);
    }
};
using Configuration = std::unique_ptr<XRRScreenConfiguration, FreeConfiguration>;

// Asks the server afresh each time, so that a size changed by someone else since the
// last request is seen.
Configuration readConfiguration(::Display* display)
{
    if (display == nullptr)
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
