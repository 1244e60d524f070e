/*
 * Draws each symbol alone on the starry ground, then checks that every cell of every reel strip
 * matches, pixel for pixel, the symbol the strip lists at that place. It also checks that any two
 * symbols differ by a clear margin, that each symbol fills a tall, centred box and leaves the
 * corner bare, and that the scatter equals the globe's first frame. The setup fills cells in
 * symbol order, and alone relies on that order to index by the symbol's number.
 */
#include "art_fixture.h"

#include "assets/art/cell.h"
#include "assets/art/globe_frames.h"
#include "assets/art/starry_ground.h"
#include "assets/art/strip_pictures.h"
#include "assets/art/symbol_cell.h"
#include "reels/reel_strips.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using reels::Symbol;

class StripCells : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ensureGuiApplication();
        for (int s = 0; s < reels::SymbolCount; ++s)
            cells.push_back(art::symbolCell(Symbol(s)).convertToFormat(QImage::Format_RGB32));
    }
    // Each symbol drawn alone on the ground.
    static const QImage& alone(Symbol symbol) { return cells[static_cast<std::size_t>(symbol)]; }
    static inline std::vector<QImage> cells;
};

QImage cellOfStrip(const QImage& strip, int cell)
{
    // Cell n is the square starting n cell heights down the strip; converting it to RGB32 lets it
    // compare equal with the cells drawn alone.
    return strip.copy(0, cell * art::CellSize, art::CellSize, art::CellSize).convertToFormat(QImage::Format_RGB32);
}

// The box round every pixel where the symbol's cell differs from the bare ground.
QRect inkBox(const QImage& cell, const QImage& ground)
{
    QRect box;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixel(x, y) != ground.pixel(x, y))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

TEST_F(StripCells, EveryCellOfEveryStripShowsItsSymbolPixelForPixel)
{
    for (int reel = 1; reel <= reels::ReelCount; ++reel) {
        const QImage strip = art::stripPicture(reel);
        // A strip of the wrong size ends the test here, before any cell copies from it are
        // compared.
        ASSERT_EQ(strip.size(), QSize(art::CellSize, art::CellSize * reels::PictureCells));
        for (int cell = 0; cell < reels::PictureCells; ++cell) {
            EXPECT_EQ(cellOfStrip(strip, cell), alone(reels::pictureCell(reel, cell))) << "reel " << reel << " cell " << cell;
        }
    }
}

TEST_F(StripCells, TheTenSymbolsLookClearlyDifferent)
{
    for (int a = 0; a < reels::SymbolCount; ++a)
        for (int b = a + 1; b < reels::SymbolCount; ++b)
            EXPECT_GT(meanDifference(alone(Symbol(a)), alone(Symbol(b))), 12.0)
                << "symbols " << a << " and " << b;
}

TEST_F(StripCells, EachSymbolIsLargeAndCentredWithStarryGroundAround)
{
    const QImage ground = art::starryGround().convertToFormat(QImage::Format_RGB32);
    for (int s = 0; s < reels::SymbolCount; ++s) {
        const QImage& cell = alone(Symbol(s));
        const QRect ink = inkBox(cell, ground);
        EXPECT_GE(ink.height(), 70) << "symbol " << s;
        // The box's centre must lie within 6 pixels of the cell's middle on each axis. Because the
        // box is used rather than a weighted mean, only the symbol's outer extent decides this.
        EXPECT_NEAR(ink.center().x(), art::CellSize / 2.0, 6.0) << "symbol " << s;
        EXPECT_NEAR(ink.center().y(), art::CellSize / 2.0, 6.0) << "symbol " << s;
        EXPECT_EQ(cell.pixel(0, 0), ground.pixel(0, 0)) << "symbol " << s << " covers the corner";
    }
}

TEST_F(StripCells, TheScatterIsTheFirstFrameOfTheTurningGlobe)
{
    EXPECT_EQ(alone(Symbol::scatter), art::globeFrame(1).convertToFormat(QImage::Format_RGB32));
}

} // namespace
