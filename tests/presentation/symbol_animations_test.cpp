/*
 * Checks the scatter and substitute animations of the game window through the GameTest fixture.
 * Timer2 steps the scatter frames from ImageList1, Timer4 steps the substitute frames from
 * ImageList2, and each cell's flasher shows the current picture. tick2 and tick4 each call one
 * timer handler inside fake.run and fail the test if that run does not succeed.
 */
#include "reels/game_fixture.h"

#include <gtest/gtest.h>

namespace {

class SymbolAnimations : public GameTest {
protected:
    void tick2() { ASSERT_TRUE(fake.run([this] { window->Timer2_Timer(); })); }
    void tick4() { ASSERT_TRUE(fake.run([this] { window->Timer4_Timer(); })); }
};

TEST_F(SymbolAnimations, ASingleScatterIsNotAnimated)
{
    setBank(100);
    play(1, 1, {5, 19, 3, 9, 4}); // reel 2 shows the only scatter
    EXPECT_FALSE(window->Timer2.enabled());
    fake.events.idle(500);
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_FALSE(window->flasher(cell).visible()) << cell;
}

TEST_F(SymbolAnimations, PayingScattersTurnInStep)
{
    // scatterpos is set directly, by reel, to cells 2 and 14, without playing a game.
    window->scores.scatterpos[1] = 2;
    window->scores.scatterpos[5] = 14;
    for (int frame = 1; frame <= 3; ++frame) {
        tick2();
        for (int cell : {2, 14}) {
            EXPECT_TRUE(window->flasher(cell).visible());
            EXPECT_EQ(window->flasher(cell).picture(), window->ImageList1.listImage(frame));
        }
    }
}

TEST_F(SymbolAnimations, TheGlobeGoesOnFromItsLastFrameInTheNextGame)
{
    window->scores.scatterpos[3] = 8;
    for (int i = 0; i < 19; ++i)
        tick2();
    setBank(100);
    play(5, 1, {14, 20, 1, 15, 9}); // two scatters: reel 3 cell 7, reel 5 cell 13
    ASSERT_TRUE(window->Timer2.enabled());
    // The globe may already have turned where the game let events run.
    const int last = window->scatterframe;
    ASSERT_GE(last, 19) << "not started again from frame 1";
    tick2();
    // The frames go round in twenties: from frame 19 the next tick shows 20, and from 20 it wraps
    // back to 1.
    EXPECT_EQ(window->flasher(7).picture(), window->ImageList1.listImage(last == 19 ? 20 : 1));
    EXPECT_EQ(window->flasher(13).picture(), window->flasher(7).picture());
}

TEST_F(SymbolAnimations, ASubstituteOnNoWinningLineIsAnimatedUnseen)
{
    setBank(100);
    play(1, 1, {5, 1, 3, 9, 4}); // reel 2 at stop 1 shows its substitute in the middle: cell 5
    ASSERT_TRUE(window->Timer4.enabled());
    ASSERT_EQ(window->scores.subspos[2], 5);
    const int before = window->subsframe;
    for (int frame = 1; frame <= 30; ++frame)
        tick4();
    // For example, with before at 5, thirty ticks reach 35, which wraps past 28 to frame 7.
    const int expected = (before + 30 - 1) % 28 + 1; // 28 frames, then round again
    EXPECT_EQ(window->subsframe, expected);
    EXPECT_EQ(window->flasher(5).picture(), window->ImageList2.listImage(expected));
    EXPECT_FALSE(window->flasher(5).visible());
}

TEST_F(SymbolAnimations, ABetPressStopsBothAndARefusedOneDoesNot)
{
    setBank(100);
    window->Timer2.setEnabled(true);
    window->Timer4.setEnabled(true);
    // With an empty bank the bet click is refused, and a refused bet leaves both animations
    // running.
    setBank(0);
    fake.click(window->play(1));
    EXPECT_TRUE(window->Timer2.enabled());
    EXPECT_TRUE(window->Timer4.enabled());
    setBank(100);
    play(1, 1, {2, 3, 2, 2, 2}); // no scatter, no substitute
    EXPECT_FALSE(window->Timer2.enabled());
    EXPECT_FALSE(window->Timer4.enabled());
}

} // namespace
