/*
 * Drives DisplaySwitch against FakeScreen, a ModeBackend that offers three sizes, reports the size
 * it shows and logs every switch asked of it, with the option to refuse them. The tests fix how
 * enumDisplaySettings works by index, and the rules of changeDisplaySettings. Only offered sizes
 * are switched to, and a request of 0 x 0 restores the mode that was in force before the first
 * change since the last restore. A rejected or refused switch leaves nothing to restore. Each test
 * gets a fresh screen and switch, so no remembered mode carries over between tests.
 */
#include "platform/display_switch.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace platform {
// gtest finds PrintTo in ModeSize's own namespace by argument-dependent lookup, so failed
// comparisons print sizes as width x height.
void PrintTo(const ModeSize& size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}
} // namespace platform

namespace {

using platform::DisplayMode;
using platform::DisplaySwitch;
using platform::ModeSize;

// A screen that offers a few sizes and records every switch asked of it.
class FakeScreen : public platform::ModeBackend {
public:
    std::vector<ModeSize> offered{{1024, 768}, {800, 600}, {640, 480}};
    ModeSize shown{1024, 768};
    bool refuses = false;
    std::vector<ModeSize> switches;

    std::vector<ModeSize> sizes() override { return offered; }
    std::optional<ModeSize> current() override { return shown; }
    // Every call is logged, whether refused or not, so tests can tell an attempted switch from
    // none; only an accepted switch changes shown.
    bool set(ModeSize size) override
    {
        switches.push_back(size);
        if (refuses)
            return false;
        shown = size;
        return true;
    }
};

DisplayMode request(std::uint32_t width, std::uint32_t height)
{
    // Only the width and height flags are set, so the request names a size and nothing else about
    // the mode.
    return DisplayMode{
        .fields = DisplayMode::PelsWidth | DisplayMode::PelsHeight,
        .pelsWidth = width,
        .pelsHeight = height,
    };
}

class DisplaySwitchTest : public testing::Test {
protected:
    FakeScreen screen;
    // Members are built in declaration order, so screen exists before displaySwitch is constructed
    // from it.
    DisplaySwitch displaySwitch{screen};
};

TEST_F(DisplaySwitchTest, EnumeratesTheOfferedSizesInOrderThenStops)
{
    DisplayMode mode;
    std::vector<ModeSize> seen;
    std::int32_t number = 0;
    while (displaySwitch.enumDisplaySettings(number, mode)) {
        EXPECT_EQ(mode.fields, DisplayMode::PelsWidth | DisplayMode::PelsHeight);
        seen.push_back({mode.pelsWidth, mode.pelsHeight});
        ++number;
    }
    EXPECT_EQ(seen, screen.offered);
    // The call past the end leaves the record with the last mode.
    EXPECT_EQ(mode.pelsWidth, 640u);
    EXPECT_EQ(mode.pelsHeight, 480u);
    // A negative index fails as well and leaves the record untouched.
    EXPECT_FALSE(displaySwitch.enumDisplaySettings(-1, mode));
    EXPECT_EQ(mode.pelsWidth, 640u);
}

TEST_F(DisplaySwitchTest, ScreenWithoutModesEnumeratesNothing)
{
    screen.offered.clear();
    DisplayMode mode;
    EXPECT_FALSE(displaySwitch.enumDisplaySettings(0, mode));
}

TEST_F(DisplaySwitchTest, SwitchesToAnOfferedSize)
{
    EXPECT_EQ(displaySwitch.changeDisplaySettings(request(800, 600)), DisplaySwitch::Successful);
    EXPECT_EQ(screen.shown, (ModeSize{800, 600}));
}

TEST_F(DisplaySwitchTest, RefusesASizeNotOfferedAndChangesNothing)
{
    EXPECT_NE(displaySwitch.changeDisplaySettings(request(800, 601)), DisplaySwitch::Successful);
    // A size that is not offered is turned down before the backend is asked, so no switch is
    // logged.
    EXPECT_TRUE(screen.switches.empty());
    // Nothing was changed, so there is nothing to restore.
    EXPECT_EQ(displaySwitch.changeDisplaySettings(request(0, 0)), DisplaySwitch::Successful);
    EXPECT_TRUE(screen.switches.empty());
}

TEST_F(DisplaySwitchTest, ZeroByZeroRestoresTheModeInForceBeforeTheChange)
{
    displaySwitch.changeDisplaySettings(request(800, 600));
    EXPECT_EQ(displaySwitch.changeDisplaySettings(request(0, 0)), DisplaySwitch::Successful);
    EXPECT_EQ(screen.shown, (ModeSize{1024, 768}));
}

TEST_F(DisplaySwitchTest, ZeroByZeroWithoutAChangeTouchesNothing)
{
    EXPECT_EQ(displaySwitch.changeDisplaySettings(request(0, 0)), DisplaySwitch::Successful);
    EXPECT_TRUE(screen.switches.empty());
}

TEST_F(DisplaySwitchTest, RestoreAfterTwoChangesGoesBackToTheFirstOriginal)
{
    displaySwitch.changeDisplaySettings(request(800, 600));
    displaySwitch.changeDisplaySettings(request(640, 480));
    displaySwitch.changeDisplaySettings(request(0, 0));
    EXPECT_EQ(screen.shown, (ModeSize{1024, 768}));
}

TEST_F(DisplaySwitchTest, AChangeAfterARestoreRemembersTheModeThenInForce)
{
    displaySwitch.changeDisplaySettings(request(800, 600));
    displaySwitch.changeDisplaySettings(request(0, 0));
    screen.shown = {640, 480}; // the user picks another size meanwhile
    displaySwitch.changeDisplaySettings(request(800, 600));
    // Restoring returns to 640 x 480 and not 1024 x 768, so the mode to restore is taken afresh at
    // the first change after each restore.
    displaySwitch.changeDisplaySettings(request(0, 0));
    EXPECT_EQ(screen.shown, (ModeSize{640, 480}));
}

TEST_F(DisplaySwitchTest, ASwitchTheSystemRefusesLeavesNothingToRestore)
{
    screen.refuses = true;
    EXPECT_NE(displaySwitch.changeDisplaySettings(request(800, 600)), DisplaySwitch::Successful);
    screen.refuses = false;
    // Clearing the log after the refused attempt lets the check below see only what the restore
    // does.
    screen.switches.clear();
    EXPECT_EQ(displaySwitch.changeDisplaySettings(request(0, 0)), DisplaySwitch::Successful);
    EXPECT_TRUE(screen.switches.empty());
}

} // namespace
