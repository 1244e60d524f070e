#include "art_fixture.h"

#include "assets/art/cell.h"
#include "assets/art/globe_frames.h"
#include "assets/art/starry_ground.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class GlobeFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ensureGuiApplication();
        for (int frame = 1; frame <= art::GlobeFrames; ++frame)
            frames.push_back(art::globeFrame(frame).convertToFormat(QImage::Format_RGB32));
    }
    static const QImage& frame(int n) { return frames[static_cast<std::size_t>((n - 1) % art::GlobeFrames)]; }
    static inline std::vector<QImage> frames;
};

// Land is where green or red outweighs blue; the light and the halo do not move with
// the surface, but the land does.
bool land(QRgb p) { return qGreen(p) > qBlue(p) || qRed(p) > qBlue(p) + 20; }

// The horizontal shift (pixels, positive to the right) that best carries the land of
// one globe picture onto the land of the next.
int driftBetween(const QImage& from, const QImage& to)
{
    int best = 0;
    int fewestMismatches = INT32_MAX;
    for (int shift = -12; shift <= 12; ++shift) {
        int mismatches = 0;
        for (int y = 12; y < 78; ++y)
            for (int x = 14; x < 76; ++x)
                mismatches += land(from.pixel(x, y)) != land(to.pixel(x + shift, y));
        if (mismatches < fewestMismatches) {
            fewestMismatches = mismatches;
            best = shift;
        }
    }
    return best;
}

TEST_F(GlobeFrames, AreAllDifferent)
{
    for (int a = 1; a <= art::GlobeFrames; ++a)
        for (int b = a + 1; b <= art::GlobeFrames; ++b)
            EXPECT_GT(meanDifference(frame(a), frame(b)), 1.0) << "frames " << a << " and " << b;
}

TEST_F(GlobeFrames, TurnInEvenStepsAndFrameOneFollowsFrameTwenty)
{
    // steps[i] is the change from frame i + 1 to the next; the last is frame 20 to frame 1.
    std::vector<double> steps;
    for (int n = 1; n <= art::GlobeFrames; ++n)
        steps.push_back(meanDifference(frame(n), frame(n + 1)));
    // The change varies with the land in view, but slowly: each step is about as large
    // as the steps either side of it, the step from frame 20 back to frame 1 included.
    const std::size_t count = steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double neighbours = (steps[(i + count - 1) % count] + steps[(i + 1) % count]) / 2.0;
        EXPECT_GT(steps[i], 0.7 * neighbours) << "step after frame " << i + 1;
        EXPECT_LT(steps[i], 1.35 * neighbours) << "step after frame " << i + 1;
    }
}

TEST_F(GlobeFrames, TheSurfaceMovesFromLeftToRight)
{
    for (int n = 1; n <= art::GlobeFrames; ++n)
        EXPECT_GT(driftBetween(frame(n), frame(n + 1)), 0) << "from frame " << n;
}

TEST_F(GlobeFrames, TheEmptyCellIsTheStarryGroundWithItsBlueClusterAboveTheMiddle)
{
    const QImage empty = art::emptyCell().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(empty, art::starryGround().convertToFormat(QImage::Format_RGB32));
    int blueAbove = 0, blueBelow = 0;
    for (int y = 0; y < art::CellSize; ++y)
        for (int x = 0; x < art::CellSize; ++x) {
            const QRgb p = empty.pixel(x, y);
            if (qBlue(p) > 180 && qBlue(p) > qRed(p) + 50)
                (y < art::CellSize / 2 ? blueAbove : blueBelow) += 1;
        }
    EXPECT_GE(blueAbove, 6);
    EXPECT_EQ(blueBelow, 0);
}

} // namespace
