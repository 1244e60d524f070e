#include "art_fixture.h"

#include "assets/art/gamble_wheel.h"

#include <QtMath>
#include <gtest/gtest.h>

namespace {

// The wheel as the window shows it, and the ball pictures cut from it.
class GambleWheel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ensureGuiApplication();
        shown = art::wheelAsShown().convertToFormat(QImage::Format_RGB32);
    }
    static inline QImage shown;
};

bool darkGrey(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) < 110 && std::max({qRed(p), qGreen(p), qBlue(p)}) > 20
        && std::abs(qRed(p) - qBlue(p)) < 25 && std::abs(qRed(p) - qGreen(p)) < 25;
}

bool red(QRgb p) { return qRed(p) > 140 && qGreen(p) < 70 && qBlue(p) < 70; }

bool orange(QRgb p) { return qRed(p) > 200 && qGreen(p) > 90 && qGreen(p) < 210 && qBlue(p) < 90; }

QPoint centreOf(int place) { return art::ballRect(place).center(); }

TEST_F(GambleWheel, HasThePanelsSize) { EXPECT_EQ(shown.size(), art::WheelSize); }

TEST_F(GambleWheel, EveryRestingPlaceLiesOnASectorOfItsColour)
{
    for (int place = 2; place <= 16; place += 2) {
        const QRgb under = shown.pixel(centreOf(place));
        if (place % 4 == 2)
            EXPECT_TRUE(darkGrey(under)) << "place " << place << ": " << std::hex << under;
        else
            EXPECT_TRUE(red(under)) << "place " << place << ": " << std::hex << under;
    }
}

// An odd place lies on the border between the sectors of the places beside it: a step
// round the wheel either way from it leads onto the two colours.
TEST_F(GambleWheel, EveryOddPlaceLiesOnABorder)
{
    const QPointF hub = art::WheelCentre;
    for (int place = 1; place <= 15; place += 2) {
        const QPointF at = QRectF(art::ballRect(place)).center() - hub;
        const qreal radius = std::hypot(at.x(), at.y());
        const qreal angle = std::atan2(at.x(), -at.y());
        const auto step = [&](qreal degrees) {
            const qreal a = angle + qDegreesToRadians(degrees);
            return shown.pixel((hub + QPointF(radius * std::sin(a), -radius * std::cos(a))).toPoint());
        };
        // Clockwise of places 1, 5, 9, 13 lies dark grey; of 3, 7, 11, 15 red.
        const bool greyAfter = place % 4 == 1;
        EXPECT_TRUE(greyAfter ? darkGrey(step(8)) : red(step(8))) << "after place " << place;
        EXPECT_TRUE(greyAfter ? red(step(-8)) : darkGrey(step(-8))) << "before place " << place;
    }
}

TEST_F(GambleWheel, TheRoomBelowTheWheelIsPlainPlate)
{
    // Where the amount at risk and the three buttons stand (pixels 232 down and below).
    for (int y = 232; y < 300; y += 4)
        for (int x = 24; x < 218; x += 6)
            ASSERT_TRUE(red(shown.pixel(x, y)) || qRed(shown.pixel(x, y)) > 2 * qGreen(shown.pixel(x, y)))
                << x << ", " << y;
}

TEST_F(GambleWheel, EachBallLiesOnTheWheelBehindIt)
{
    for (int place = 1; place <= 16; ++place) {
        const QRect at = art::ballRect(place);
        const QImage ball = art::ballPicture(art::wheelAsShown(), place).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(ball.size(), place == 12 ? QSize(25, 24) : QSize(25, 25)) << place;
        EXPECT_TRUE(orange(ball.pixel(ball.width() / 2 + 2, ball.height() / 2 + 1))) << "place " << place;
        // Its corners are the wheel's own pixels, so it shows no edge.
        for (const QPoint corner : {QPoint(0, 0), QPoint(ball.width() - 1, 0), QPoint(0, ball.height() - 1)})
            EXPECT_EQ(ball.pixel(corner), shown.pixel(at.topLeft() + corner)) << "place " << place;
    }
}

} // namespace
