#include "platform/qt/qt_display.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace platform::qt {

QtDisplay::QtDisplay()
    : switch_(backend_)
{
}

// Qt 6 always scales for high resolutions: a desktop set to 120 dots per inch shows
// as a logical 96 with a device pixel ratio of 1.25. The desktop's own figure, the one
// the start-up check is about, is the product of the two.
std::int32_t QtDisplay::dotsPerInchX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return qRound(screen->logicalDotsPerInchX() * screen->devicePixelRatio());
}

bool QtDisplay::enumDisplaySettings(std::int32_t modeNumber, DisplayMode& mode)
{
    return switch_.enumDisplaySettings(modeNumber, mode);
}

// Every change lasts for this run only and nothing is stored, whatever the flags ask.
std::int32_t QtDisplay::changeDisplaySettings(const DisplayMode& mode, std::uint32_t /*flags*/)
{
    const bool displaysOwnMode = mode.pelsWidth == 0 && mode.pelsHeight == 0;
    if (!displaysOwnMode && beforeFirstChange_)
        std::exchange(beforeFirstChange_, nullptr)();
    return switch_.changeDisplaySettings(mode);
}

// This platform answers as the NT 5.1 desktop family (a workstation, no suite bits, no
// service pack): the version the machine's screen layout was made for, so the
// highlight cells sit flush with the reel rows and no version notice shows.
std::int32_t QtDisplay::versionEx(VersionRecord& record)
{
    record = VersionRecord{};
    record.platformId = 2;
    record.majorVersion = 5;
    record.minorVersion = 1;
    record.productType = 1;
    return 1;
}

} // namespace platform::qt
