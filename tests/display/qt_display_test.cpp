#include "platform/qt/qt_display.h"

#include "machine/os_version.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::DisplayMode;
using platform::VersionRecord;
using platform::qt::QtDisplay;

// Each test starts its own application on the offscreen platform, with no X display
// named, so that the RandR side finds no server even where the tests run under one.
class QtDisplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        savedDisplay_ = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
    }

    void TearDown() override
    {
        application_.reset();
        if (!savedDisplay_.isNull())
            qputenv("DISPLAY", savedDisplay_);
    }

    void startApplication(const QByteArray& platform)
    {
        qputenv("QT_QPA_PLATFORM", platform);
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

private:
    QByteArray savedDisplay_;
    char name_[14] = "tests_display";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QGuiApplication> application_;
};

TEST_F(QtDisplayTest, OffscreenScreenHas96DotsPerInch)
{
    startApplication("offscreen");
    QtDisplay display;
    EXPECT_EQ(display.dotsPerInchX(), 96);
}

// Qt shows a 120-dpi desktop as a logical 96 with a device pixel ratio of 1.25; the
// start-up check must still see 120 there.
TEST_F(QtDisplayTest, DesktopAt120DotsPerInchReports120)
{
    QTemporaryFile configuration;
    ASSERT_TRUE(configuration.open());
    configuration.write(R"({"screens": [{"name": "large fonts", "x": 0, "y": 0,
        "width": 1024, "height": 768, "logicalDpi": 120, "logicalBaseDpi": 96}]})");
    configuration.flush();
    startApplication("offscreen:configfile=" + configuration.fileName().toLocal8Bit());
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.25);

    QtDisplay display;
    EXPECT_EQ(display.dotsPerInchX(), 120);
}

TEST_F(QtDisplayTest, VersionRecordIsTheNt51DesktopFamily)
{
    QtDisplay display;
    VersionRecord record{.platformId = 1, .csdVersion = "stale", .suiteMask = 512, .productType = 3};
    ASSERT_EQ(display.versionEx(record), 1);
    EXPECT_EQ(record.platformId, 2u);
    EXPECT_EQ(record.majorVersion, 5u);
    EXPECT_EQ(record.minorVersion, 1u);
    EXPECT_EQ(record.productType, 1u);
    EXPECT_EQ(record.suiteMask, 0u);
    EXPECT_EQ(record.csdVersion, "");
    EXPECT_EQ(machine::GetOSVer(display), "Windows XP Professional");
}

TEST_F(QtDisplayTest, WithoutAnXDisplayModeRequestsAreRefusedQuietly)
{
    QtDisplay display;
    DisplayMode mode;
    EXPECT_FALSE(display.enumDisplaySettings(0, mode));
    mode = DisplayMode{.fields = DisplayMode::PelsWidth | DisplayMode::PelsHeight,
        .pelsWidth = 800,
        .pelsHeight = 600};
    EXPECT_NE(display.changeDisplaySettings(mode, 0), 0);
    // Nothing was changed, so the request for the display's own mode has nothing to do.
    mode.pelsWidth = 0;
    mode.pelsHeight = 0;
    EXPECT_EQ(display.changeDisplaySettings(mode, 0), 0);
}

} // namespace
