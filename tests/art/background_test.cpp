/*
 * Checks the generated background after a JPEG round trip: its size, black display bars and reel
 * areas, red upright bars between neighbouring reels, and yellow caption pixels above each display
 * bar but none in the gap between two bars. The suite encodes the picture once, and every test
 * reads that shared picture.
 */
#include "art_fixture.h"

#include "assets/art/background.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// The background as the window gets it: through the JPEG coder at the generator's quality.
class Background : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ensureGuiApplication();
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        art::background().convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", 90);
        picture = QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB32);
    }
    static inline QImage picture;
};

int brightest(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}); }

bool yellowish(QRgb p) { return qRed(p) > 200 && qGreen(p) > 160 && qBlue(p) < 110; }

TEST_F(Background, HasTheWindowsSize) { EXPECT_EQ(picture.size(), art::BackgroundSize); }

TEST_F(Background, DisplayBarsAndReelAreasAreBlackToTheirEdges)
{
    std::vector<QRect> areas(art::DisplayBars.begin(), art::DisplayBars.end());
    areas.insert(areas.end(), art::ReelAreas.begin(), art::ReelAreas.end());
    // Every pixel of every area must keep all three channels at 40 or below, which allows faint
    // JPEG noise; the first failing pixel stops the test.
    for (const QRect& area : areas)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ASSERT_LE(brightest(picture.pixel(x, y)), 40) << "at " << x << ", " << y;
}

TEST_F(Background, UprightBarsStandBetweenTheReels)
{
    for (std::size_t i = 0; i + 1 < art::ReelAreas.size(); ++i) {
        const int middle = (art::ReelAreas[i].right() + art::ReelAreas[i + 1].left()) / 2;
        // In the column midway between two reels, a pixel counts when its red exceeds 60 and twice
        // its blue; more than 200 of rows 80 to 329 must count.
        int red = 0;
        for (int y = 80; y < 330; ++y)
            red += qRed(picture.pixel(middle, y)) > 60 && qRed(picture.pixel(middle, y)) > 2 * qBlue(picture.pixel(middle, y));
        EXPECT_GT(red, 200) << "between reels " << i + 1 << " and " << i + 2;
    }
}

TEST_F(Background, YellowCaptionsStandAboveEachDisplayBar)
{
    for (const QRect& bar : art::DisplayBars) {
        int yellow = 0;
        // The caption strip spans the bar's width, from the picture's top down to the bar's top.
        for (int y = 0; y < bar.top(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x)
                yellow += yellowish(picture.pixel(x, y));
        EXPECT_GT(yellow, 60) << "above the bar at x " << bar.left();
    }
    int yellowElsewhere = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 230; x < 250; ++x) // the gap between the CREDIT and WIN bars
            yellowElsewhere += yellowish(picture.pixel(x, y));
    EXPECT_EQ(yellowElsewhere, 0);
}

} // namespace
