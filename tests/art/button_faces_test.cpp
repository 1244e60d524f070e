/*
 * Paints every listed button face and checks its size, a red plate over a third of its area, its
 * own lettering colour over a fiftieth, stray yellow or blue under a hundredth where that colour
 * is not the lettering, and button grey in the top-left and bottom-right corners.
 */
#include "art_fixture.h"

#include "assets/art/button_faces.h"

#include <gtest/gtest.h>

namespace {

class ButtonFaces : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

struct Counts {
    int red = 0, yellow = 0, pale = 0, blue = 0;
};

Counts countColours(const QImage& face)
{
    Counts counts;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const QRgb p = face.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            counts.red += r > 120 && g < 70 && b < 70;
            counts.yellow += r > 200 && g > 130 && b < 100;
            // Pale needs blue no more than 40 below green, so (240, 220, 170) does not count,
            // since 170 is not above 180.
            counts.pale += r > 220 && g > 185 && b > 160 && b > g - 40;
            counts.blue += b > 150 && b > r + 60 && b > g + 30;
        }
    return counts;
}

TEST_F(ButtonFaces, RedPlatesCarryTheirLabelInTheRightColour)
{
    for (const art::ButtonFace& face : art::buttonFaces()) {
        const QImage image = art::paintButtonFace(face).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), face.size) << face.name.toStdString();
        const Counts counts = countColours(image);
        // For a 100 by 40 face, the area is 4000: red must exceed 1333, the lettering must exceed
        // 80, and stray yellow or blue must stay under 40.
        const int area = face.size.width() * face.size.height();
        EXPECT_GT(counts.red, area / 3) << face.name.toStdString();
        const int letters = face.lettering == art::Lettering::yellow ? counts.yellow
                            : face.lettering == art::Lettering::pale ? counts.pale
                                                                      : counts.blue;
        EXPECT_GT(letters, area / 50) << face.name.toStdString();
        if (face.lettering != art::Lettering::yellow) {
            EXPECT_LT(counts.yellow, area / 100) << face.name.toStdString();
        }
        if (face.lettering != art::Lettering::blue) {
            EXPECT_LT(counts.blue, area / 100) << face.name.toStdString();
        }
    }
}

TEST_F(ButtonFaces, CornersOutsideThePlateTakeTheButtonsGrey)
{
    for (const art::ButtonFace& face : art::buttonFaces()) {
        const QImage image = art::paintButtonFace(face);
        // Each corner must equal the grey exactly, with no tolerance.
        EXPECT_EQ(image.pixel(0, 0), art::ButtonFaceGrey) << face.name.toStdString();
        EXPECT_EQ(image.pixel(face.size.width() - 1, face.size.height() - 1), art::ButtonFaceGrey)
            << face.name.toStdString();
    }
}

} // namespace
