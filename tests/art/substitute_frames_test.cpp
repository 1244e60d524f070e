/*
 * Measures the substitute's animation frames against the bare starry ground and checks the
 * sequence they show. Frame one matches the substitute on the strips, and the planet shrinks over
 * frames 1 to 11 to a dot below the star cluster. A burst fills the cell at frame 12, then darkens
 * and drifts left; frame 19 is the empty cell. A flash at frame 20 swells into the blast at 24,
 * which cools to the last frame. measure condenses a frame into counts and weighted means that the
 * tests compare from frame to frame, and frame(n) counts from one.
 */
#include "art_fixture.h"

#include "assets/art/cell.h"
#include "assets/art/globe_frames.h"
#include "assets/art/starry_ground.h"
#include "assets/art/strip_pictures.h"
#include "assets/art/substitute_frames.h"
#include "reels/reel_strips.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <gtest/gtest.h>
#include <vector>

namespace {

class SubstituteFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ensureGuiApplication();
        ground = art::starryGround().convertToFormat(QImage::Format_RGB32);
        for (int n = 1; n <= art::SubstituteFrames; ++n)
            frames.push_back(art::substituteFrame(n).convertToFormat(QImage::Format_RGB32));
    }
    static const QImage& frame(int n) { return frames[static_cast<std::size_t>(n - 1)]; }
    static inline QImage ground;
    static inline std::vector<QImage> frames;
};

// The planet: pixels clearly changed from the ground, where blue clearly leads.
bool planetBlue(QRgb p, QRgb bare)
{
    // The change is the sum of absolute channel differences, from 0 to 765. A pixel must both move
    // away from the ground and be led by blue to count, so an unchanged blue pixel of the ground
    // is never taken for planet.
    const int change = std::abs(qRed(p) - qRed(bare)) + std::abs(qGreen(p) - qGreen(bare)) + std::abs(qBlue(p) - qBlue(bare));
    return change > 30 && qBlue(p) > 60 && qBlue(p) > qRed(p) + 30;
}

// Fire: a bright pixel, red leading green leading blue.
bool brightFire(QRgb p) { return qRed(p) > 200 && qGreen(p) > 100 && qRed(p) >= qGreen(p) && qGreen(p) >= qBlue(p); }

// Where the picture is warmer than the ground, and by how much.
double fireWeight(QRgb p, QRgb bare) { return std::max(0, (qRed(p) - qBlue(p)) - (qRed(bare) - qBlue(bare))); }

struct Measure {
    int planet = 0;       // planet-blue pixels
    QPointF planetCentre; // their mean position
    int fire = 0;         // bright fire pixels
    int whiteHot = 0;     // pixels near white
    double brightness = 0; // mean of the three channels over the cell, 0..255
    double fireX = 0;     // the mean x of the warm pixels, weighted by warmth
    double greenPerRed = 0; // over the warm pixels: high for yellow, low for orange and brown
};

Measure measure(const QImage& picture, const QImage& bare)
{
    Measure m;
    double warmth = 0, red = 0, green = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y), b = bare.pixel(x, y);
            if (planetBlue(p, b)) {
                ++m.planet;
                // Adding 0.5 places each pixel at its centre rather than at its top-left corner.
                m.planetCentre += QPointF(x + 0.5, y + 0.5);
            }
            m.fire += brightFire(p);
            m.whiteHot += std::min({qRed(p), qGreen(p), qBlue(p)}) > 235;
            m.brightness += (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
            const double w = fireWeight(p, b);
            warmth += w;
            m.fireX += w * (x + 0.5);
            red += w * qRed(p);
            green += w * qGreen(p);
        }
    // Sums become means only when something was counted. With no planet pixels the centre stays at
    // (0, 0), and without warmth fireX and greenPerRed stay 0.
    if (m.planet > 0)
        m.planetCentre /= m.planet;
    m.brightness /= picture.width() * picture.height();
    if (warmth > 0) {
        m.fireX /= warmth;
        m.greenPerRed = green / red;
    }
    return m;
}

// Thresholds are stated as fractions of this area, such as three quarters or a fiftieth of the
// cell, so they scale with CellSize.
constexpr int CellArea = art::CellSize * art::CellSize;

TEST_F(SubstituteFrames, AreCellSized)
{
    for (int n = 1; n <= art::SubstituteFrames; ++n)
        EXPECT_EQ(frame(n).size(), QSize(art::CellSize, art::CellSize)) << "frame " << n;
}

TEST_F(SubstituteFrames, OnlyFramesOneToTwentyEightExist)
{
    EXPECT_THROW(art::substituteFrame(0), std::out_of_range);
    EXPECT_THROW(art::substituteFrame(art::SubstituteFrames + 1), std::out_of_range);
}

TEST_F(SubstituteFrames, FrameOneIsTheSubstituteAsTheStripsShowIt)
{
    for (int reel = 1; reel <= reels::ReelCount; ++reel)
        for (int cell = 0; cell < reels::PictureCells; ++cell)
            if (reels::pictureCell(reel, cell) == reels::Symbol::substitute) {
                const QImage strip = art::stripPicture(reel).convertToFormat(QImage::Format_RGB32);
                // Assert and then return: the first strip cell that shows the substitute decides
                // the test, and the FAIL below is reached only when no strip shows it.
                ASSERT_EQ(frame(1), strip.copy(0, cell * art::CellSize, art::CellSize, art::CellSize));
                return;
            }
    FAIL() << "no strip shows the substitute";
}

TEST_F(SubstituteFrames, FrameNineteenIsTheEmptyCell)
{
    EXPECT_EQ(frame(19), art::emptyCell().convertToFormat(QImage::Format_RGB32));
}

TEST_F(SubstituteFrames, ThePlanetShrinksToADotBelowTheStarCluster)
{
    std::vector<Measure> receding;
    for (int n = 1; n <= 11; ++n)
        receding.push_back(measure(frame(n), ground));
    // Frame 1's planet covers more than half the cell, and each frame up to 11 must have strictly
    // fewer planet pixels than the one before it.
    EXPECT_GT(receding.front().planet, CellArea / 2);
    for (std::size_t i = 1; i < receding.size(); ++i)
        EXPECT_LT(receding[i].planet, receding[i - 1].planet) << "frame " << i + 1;
    const Measure& dot = receding.back();
    EXPECT_GT(dot.planet, 0);
    EXPECT_LT(dot.planet, 40);
    EXPECT_NEAR(dot.planetCentre.x(), art::StarClusterCentre.x(), 4.0);
    // A larger y is lower in the image, so the dot must sit more than 6 pixels below the cluster's
    // centre while staying within 4 pixels of it sideways.
    EXPECT_GT(dot.planetCentre.y(), art::StarClusterCentre.y() + 6.0);
}

TEST_F(SubstituteFrames, TheBurstAndTheBlastFillTheCellWithBrightFire)
{
    for (const int n : {12, 24})
        EXPECT_GT(measure(frame(n), ground).fire, CellArea * 3 / 4) << "frame " << n;
    // White-hot needs all three channels above 235, so the blast's core counts while a
    // yellow-orange burst, whose blue stays low, does not.
    EXPECT_GT(measure(frame(24), ground).whiteHot, CellArea / 6) << "the blast's core is white-hot";
    EXPECT_LT(measure(frame(12), ground).whiteHot, CellArea / 100) << "the burst is yellow-orange";
}

TEST_F(SubstituteFrames, TheBurstDarkensAndDriftsToTheLeft)
{
    // While the burst still fills the cell (12 and 13) its weight stays in the middle.
    for (int n = 13; n <= 18; ++n) {
        const Measure before = measure(frame(n - 1), ground), after = measure(frame(n), ground);
        EXPECT_LT(after.brightness, before.brightness) << "frame " << n;
        // Frame 13 is checked only for darkening. From frame 14 on, the warm weight must also move
        // at least one pixel left with each frame.
        if (n > 13) {
            EXPECT_LT(after.fireX, before.fireX - 1.0) << "frame " << n;
        }
    }
    EXPECT_LT(measure(frame(18), ground).fireX, art::CellSize / 3.0);
}

TEST_F(SubstituteFrames, AFlashBelowTheClusterSwellsIntoTheBlast)
{
    const Measure flash = measure(frame(20), ground);
    // The flash covers less than a fiftieth of the cell in bright fire yet already holds a
    // white-hot pixel; the fire then grows strictly with each frame up to 24.
    EXPECT_LT(flash.fire, CellArea / 50);
    EXPECT_GT(flash.whiteHot, 0);
    for (int n = 21; n <= 24; ++n)
        EXPECT_GT(measure(frame(n), ground).fire, measure(frame(n - 1), ground).fire) << "frame " << n;
}

TEST_F(SubstituteFrames, TheBlastCoolsFromWhiteThroughYellowToOrangeBrown)
{
    for (int n = 25; n <= 28; ++n) {
        const Measure before = measure(frame(n - 1), ground), after = measure(frame(n), ground);
        // A falling ratio of green to red over the warm pixels marks the shift from white and
        // yellow toward orange and brown, weighted the same way as fireX.
        EXPECT_LT(after.greenPerRed, before.greenPerRed) << "frame " << n;
        EXPECT_LT(after.brightness, before.brightness) << "frame " << n;
    }
}

TEST_F(SubstituteFrames, EachFrameDiffersFromTheOneBeforeItTheLoopIncluded)
{
    for (int n = 1; n <= art::SubstituteFrames; ++n) {
        // n % SubstituteFrames + 1 wraps the last frame back to 1, so the final comparison covers
        // the loop from the last frame to the first.
        const QImage& next = frame(n % art::SubstituteFrames + 1);
        int changed = 0;
        for (int y = 0; y < art::CellSize; ++y)
            for (int x = 0; x < art::CellSize; ++x) {
                const QRgb p = frame(n).pixel(x, y), q = next.pixel(x, y);
                // A pixel counts as changed when any one channel moves by more than 24, and at
                // least ten such pixels are needed.
                changed += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                     std::abs(qBlue(p) - qBlue(q))}) > 24;
            }
        EXPECT_GE(changed, 10) << "frame " << n << " to the next";
    }
}

} // namespace
