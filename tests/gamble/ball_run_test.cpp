/*
 * Tests the RED/BLACK gamble reached through DOUBLE UP after a win of ten on a bank opened at 90.
 * The parameterised BallRun fixture presses one colour with a scripted draw and checks the ball's
 * lap-by-lap run, its pauses and how it ends. The plain GambleTest cases cover how a draw maps to
 * a place, TAKE WIN after wins or with no colour pressed, the COINS lock and what a loss does to
 * the books. Each case depends on the fixture having doubled up before any colour is pressed.
 */
#include "gamble_fixture.h"

#include <gmock/gmock.h>

#include <string>

namespace {

enum class Colour { Red, Black };

// One press of RED or BLACK with 10 at risk, and what it must come to.
struct BallDraw {
    // The colour pressed decides the lap count, pause steps and win sound the tests expect.
    Colour pressed;
    // The place 1..16 scripted as the draw; an odd place moves on to the next even one, which
    // restsOn records.
    int drawn;
    int restsOn;
    bool wins;
};

class BallRun : public GambleTest, public testing::WithParamInterface<BallDraw> {
protected:
    // Every BallRun case starts in the gamble with 10 at risk; sounds from winning are cleared so
    // sound checks see only the run.
    BallRun()
    {
        openBooks(90, 0, 0);
        winTen();
        fake.click(window->doublebutton);
        fake.sound.clear();
    }
    platform::Command3D& button() { return GetParam().pressed == Colour::Red ? window->betred : window->betblack; }
    platform::Command3D& otherButton() { return GetParam().pressed == Colour::Red ? window->betblack : window->betred; }
    // RED runs 10 full laps and BLACK 5 before the last, partial lap.
    int fullLaps() const { return GetParam().pressed == Colour::Red ? 10 : 5; }
    // Each full lap waits this step times the lap number at every place, so the ball slows: RED on
    // lap 3 waits 12 at each of the 16 places.
    std::int32_t fullLapStep() const { return GetParam().pressed == Colour::Red ? 4 : 8; }
    // On the last lap the wait grows by this step per place: RED resting on 4 waits 10, 20, 30,
    // 40.
    std::int32_t lastLapStep() const { return GetParam().pressed == Colour::Red ? 10 : 20; }
};

TEST_P(BallRun, RunsClockwiseFromTheTopSlowingLapByLapWithOneBallShown)
{
    const BallDraw run = GetParam();
    const Books before = books();
    // Only pauses made after the press are compared, so earlier pauses are skipped by this count.
    const std::size_t pausesBefore = fake.events.pauses().size();
    std::vector<int> shownAtEachPlace;
    // Runs at each event pause during the run, checking that one ball shows and every gamble
    // button stays disabled meanwhile.
    fake.events.atEventRun = [&](int) {
        EXPECT_EQ(visibleBalls(), 1);
        shownAtEachPlace.push_back(ballShown());
        EXPECT_FALSE(window->cancelbet.enabled());
        EXPECT_FALSE(window->betred.enabled());
        EXPECT_FALSE(window->betblack.enabled());
        EXPECT_FALSE(window->doublebutton.enabled());
    };

    ASSERT_TRUE(press(button(), run.drawn));

    std::vector<int> places;
    std::vector<std::int32_t> pauses;
    for (int lap = 1; lap <= fullLaps(); ++lap)
        for (int place = 1; place <= 16; ++place) {
            places.push_back(place);
            pauses.push_back(fullLapStep() * lap);
        }
    for (int place = 1; place <= run.restsOn; ++place) {
        places.push_back(place);
        pauses.push_back(lastLapStep() * place);
    }
    // A loss adds one closing pause after the ball stops, longer for RED than for BLACK.
    if (!run.wins)
        pauses.push_back(run.pressed == Colour::Red ? 1500 : 1000);
    EXPECT_EQ(shownAtEachPlace, places);
    EXPECT_EQ(std::vector<std::int32_t>(fake.events.pauses().begin() + static_cast<std::ptrdiff_t>(pausesBefore),
                                        fake.events.pauses().end()),
              pauses);
    EXPECT_EQ(window->ballpos, run.restsOn);
    EXPECT_EQ(ballShown(), run.restsOn);
    EXPECT_EQ(visibleBalls(), 1);
    EXPECT_EQ(fake.random.left(), 0u) << "one draw";
    // The first sound event has an empty name, meaning playing stops before the run's sounds.
    EXPECT_EQ(fake.sound.events().front().sound, "") << "the sound is stopped first";
    // Whether lost or still at risk, the books are 10 below where they were before the press.
    expectBooks(before, 10); // lost, or still at risk
    EXPECT_EQ(values.bank, 80);
    EXPECT_EQ(values.totalinvested, before.totalinvested);
}

TEST_P(BallRun, EndsAsTheColourOfItsPlaceSays)
{
    const BallDraw run = GetParam();
    const std::int32_t totalwon = values.totalwon;
    press(button(), run.drawn);

    EXPECT_EQ(window->PANELBANK.caption(), "80");
    EXPECT_EQ(values.totalwon, totalwon);
    EXPECT_FALSE(window->doublebutton.enabled());
    if (run.wins) {
        EXPECT_EQ(window->atrisk, 20);
        EXPECT_EQ(window->risklab.caption(), "At Risk  20");
        EXPECT_EQ(window->LABWIN.caption(), "10");
        // The win sound differs by colour.
        EXPECT_EQ(fake.sound.played().back(), run.pressed == Colour::Red ? "RESOURCE_ID_110" : "RESOURCE_ID_111");
        EXPECT_TRUE(window->pandouble.visible());
        // After a win both colours and TAKE WIN stay reachable so the player may gamble again or
        // take the 20.
        for (platform::Command3D* open : {&button(), &otherButton(), &window->cancelbet})
            EXPECT_TRUE(platform::fake::reachable(*open)) << open->name();
        EXPECT_FALSE(window->COINSIN.enabled());
        EXPECT_FALSE(window->play(1).enabled());
        EXPECT_FALSE(window->payline(1).enabled());
        EXPECT_FALSE(window->mnuplayer.enabled());
        EXPECT_FALSE(window->mnuptble.enabled());
        return;
    }
    // The expected loss caption for BLACK has a leading space that RED's lacks.
    EXPECT_EQ(window->LABWIN.caption(), run.pressed == Colour::Red ? "No Win" : " No Win");
    EXPECT_FALSE(window->pandouble.visible());
    EXPECT_EQ(fake.sound.played().back(), "RESOURCE_ID_108");
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(window->play(i).enabled()) << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(window->payline(i).enabled()) << i;
    EXPECT_TRUE(window->COINSIN.enabled());
    EXPECT_TRUE(window->mnuplayer.enabled());
    EXPECT_TRUE(window->mnuptble.enabled());
    // On a loss the stake is not cleared from atrisk.
    EXPECT_EQ(window->atrisk, 10) << "left in place until the next DOUBLE UP";
}

// Every drawn place, the odd ones moved on to the middle of their sector.
INSTANTIATE_TEST_SUITE_P(
    Draws, BallRun,
    testing::Values(BallDraw{Colour::Red, 3, 4, true}, BallDraw{Colour::Red, 4, 4, true}, BallDraw{Colour::Red, 1, 2, false},
                    BallDraw{Colour::Red, 6, 6, false}, BallDraw{Colour::Red, 15, 16, true}, BallDraw{Colour::Red, 9, 10, false},
                    BallDraw{Colour::Black, 13, 14, true}, BallDraw{Colour::Black, 16, 16, false},
                    BallDraw{Colour::Black, 5, 6, true}, BallDraw{Colour::Black, 7, 8, false},
                    BallDraw{Colour::Black, 11, 12, false}, BallDraw{Colour::Black, 2, 2, true}),
    [](const testing::TestParamInfo<BallDraw>& drawn) {
        // Names each case by colour and draw, such as RedDrawn3.
        return std::string(drawn.param.pressed == Colour::Red ? "Red" : "Black") + "Drawn"
            + std::to_string(drawn.param.drawn);
    });

TEST_F(GambleTest, TheBallsPlaceIsEvenOverTheWholeRangeOfDraws)
{
    openBooks(90, 0, 0);
    winTen();
    fake.click(window->doublebutton);
    // The lowest and the highest draws, and the edges between two places.
    const std::pair<float, int> draws[] = {{0.0f, 2}, {0.0625f, 2}, {0.06249f, 2}, {0.125f, 4}, {0.999999f, 16}};
    for (const auto& [r, place] : draws) {
        fake.random.script(r);
        fake.click(window->betred);
        EXPECT_EQ(window->ballpos, place) << r;
        // After a loss the gamble is closed, so a fresh win and DOUBLE UP are needed before the
        // next draw.
        if (!window->pandouble.visible()) {
            winTen();
            fake.click(window->doublebutton);
        }
    }
}

TEST_F(GambleTest, TwoWinsFromTenPayFortyAndBookThirty)
{
    openBooks(90, 0, 0);
    winTen();
    const Books before = books();
    fake.click(window->doublebutton);
    ASSERT_TRUE(press(window->betred, 7));   // rests on 8: red
    ASSERT_TRUE(press(window->betblack, 1)); // rests on 2: black
    ASSERT_EQ(window->atrisk, 40);
    fake.sound.clear();

    ASSERT_TRUE(fake.click(window->cancelbet));

    // Two wins double 10 to 40, paid whole into the bank of 80.
    EXPECT_EQ(values.bank, 80 + 40);
    // Only the gain over the staked 10 is booked as won.
    EXPECT_EQ(values.totalwon, before.totalwon + 30);
    EXPECT_EQ(window->PANELBANK.caption(), "120");
    EXPECT_EQ(window->LABWIN.caption(), "40");
    EXPECT_THAT(fake.sound.played(), testing::ElementsAre("RESOURCE_ID_106"));
    EXPECT_EQ(fake.sound.events().size(), 1u) << "no sound is stopped first";
    expectBooks(before, 0);
    EXPECT_EQ(values.totalinvested, before.totalinvested);
}

TEST_F(GambleTest, TakeWinWithNoColourPlayedPutsTheStakeBack)
{
    openBooks(90, 0, 0);
    winTen();
    const Books before = books();
    fake.click(window->doublebutton);

    ASSERT_TRUE(fake.click(window->cancelbet));

    // The 10 taken to DOUBLE UP returns to the bank of 80, booked as no gain.
    EXPECT_EQ(values.bank, 90);
    EXPECT_EQ(values.totalwon, before.totalwon);
    EXPECT_EQ(window->LABWIN.caption(), "10");
    EXPECT_FALSE(window->pandouble.visible());
    EXPECT_FALSE(window->doublebutton.enabled());
    EXPECT_TRUE(window->mnuplayer.enabled());
    EXPECT_TRUE(window->mnuptble.enabled());
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(window->play(i).enabled()) << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(window->payline(i).enabled()) << i;
    expectBooks(before, 0);
}

TEST_F(GambleTest, CoinsStayLockedAfterTakeWinUntilTheNextGameHasRun)
{
    openBooks(90, 0, 0);
    winTen();
    fake.click(window->doublebutton);
    fake.click(window->cancelbet);
    EXPECT_FALSE(fake.click(window->COINSIN));
    EXPECT_EQ(values.bank, 90);

    // A game costs 1 from the bank of 90, and COINS then adds 20.
    play(1, 1, {5, 19, 3, 9, 4}); // no win

    EXPECT_TRUE(fake.click(window->COINSIN));
    EXPECT_EQ(values.bank, 89 + 20);
}

TEST_F(GambleTest, ALostGambleLowersTheBooksByItsStakeAlone)
{
    openBooks(90, 0, 0);
    winTen();
    const Books before = books();
    fake.click(window->doublebutton);
    press(window->betred, 7);  // rests on 8: red, 20 at risk
    // RED won on 8 raising the stake to 20, then lost on 14, yet the books fall by the first 10
    // alone.
    press(window->betred, 13); // rests on 14: black, lost

    EXPECT_EQ(values.bank, 80);
    EXPECT_EQ(values.totalwon, before.totalwon);
    expectBooks(before, 10);
}

} // namespace
