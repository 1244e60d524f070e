#include "platform/qt/qt_display.h"

#include <gtest/gtest.h>

namespace {

using platform::DisplayMode;
using platform::qt::QtDisplay;

DisplayMode sized(std::uint32_t width, std::uint32_t height)
{
    return DisplayMode{.fields = DisplayMode::PelsWidth | DisplayMode::PelsHeight,
        .pelsWidth = width,
        .pelsHeight = height};
}

// The program takes the stop signals from the hook on, so it must run before the screen
// can change, and not for the request of the display's own mode, which an end before any
// change makes too. The sizes asked for here are offered by no screen, so that nothing
// changes even where the tests run under an X display.
TEST(QtDisplayFirstChange, TheHookRunsOnceBeforeTheFirstRequestForAModeOfTheProgramsOwn)
{
    QtDisplay display;
    int runs = 0;
    display.beforeFirstChange([&] { ++runs; });

    display.changeDisplaySettings(sized(0, 0), 0);
    EXPECT_EQ(runs, 0) << "the display's own mode asked for";

    display.changeDisplaySettings(sized(1, 1), 0);
    EXPECT_EQ(runs, 1) << "the first mode of the program's own asked for, refused or not";

    display.changeDisplaySettings(sized(1, 1), 0);
    display.changeDisplaySettings(sized(0, 0), 0);
    display.changeDisplaySettings(sized(2, 1), 0);
    EXPECT_EQ(runs, 1) << "further requests";
}

} // namespace
