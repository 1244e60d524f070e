/*
 * Drives the options window through the fixture: start() brings up the main window, open() asks
 * for the options window, and fake clicks, menu choices and closes act on either window. The tests
 * fix when opening is refused, how the main window is locked while the options window is open, how
 * OK (hide) differs from the close box (unload), and how its buttons change the working values,
 * the stored records and the display.
 */
#include "options_fixture.h"

#include <gmock/gmock.h>

// Opening and closing the options window, its settings, and the main window behind it.
namespace {

using machine::encodePlayerRecord;
using machine::playerrec;
using testing::ElementsAre;

// With the gamble panel showing, open() still succeeds yet loads nothing; clearing the sound log
// before opening lets the last check see only what the open did.
TEST_F(OptionsTest, WhileTheGamblePanelShowsOptionsDoesNothing)
{
    store(1, ace);
    ASSERT_TRUE(start());
    window->pandouble.setVisible(true);
    window->playsound(105);
    fake.sound.clear();

    ASSERT_TRUE(open());

    EXPECT_FALSE(window->frmzarnooptions.loaded());
    EXPECT_TRUE(window->enabled());
    EXPECT_TRUE(fake.sound.events().empty()) << "not even the sound is stopped";
}

TEST_F(OptionsTest, AWinShownCanNoLongerBeGambledOnceTheWindowHasOpenedWhicheverWayItCloses)
{
    ASSERT_TRUE(start());
    // One pass per way out, OK button first and then the close box; the double button is
    // re-enabled at the top of each pass so its disabling on open is seen afresh.
    for (const bool byCloseBox : {false, true}) {
        window->doublebutton.setEnabled(true);
        ASSERT_TRUE(open());
        EXPECT_FALSE(window->doublebutton.enabled());
        ASSERT_TRUE(byCloseBox ? fake.close(options()) : fake.click(options().btnokplayer));
        EXPECT_FALSE(window->doublebutton.enabled()) << byCloseBox;
        EXPECT_TRUE(window->enabled()) << byCloseBox;
    }
}

TEST_F(OptionsTest, WhileTheWindowIsOpenTheMainWindowTakesNoClickMenuChoiceOrCloseButItsTimersRun)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    // At a 100 ms interval, idling the fake event loop for 1000 ms must give 10 ticks, showing
    // timers keep running while the main window refuses input.
    int ticks = 0;
    window->Timer2.onTimer = [&] { ++ticks; };
    window->Timer2.setInterval(100);
    window->Timer2.setEnabled(true);

    EXPECT_FALSE(fake.click(window->COINSIN));
    EXPECT_FALSE(fake.choose(window->mnuquickcredit));
    EXPECT_FALSE(fake.choose(window->mnuplayer));
    EXPECT_FALSE(fake.close(*window));
    EXPECT_EQ(values.bank, 0);
    // The close was refused, so the event loop has not ended.
    EXPECT_FALSE(fake.events.ended());
    fake.events.idle(1000);
    EXPECT_EQ(ticks, 10);

    ASSERT_TRUE(fake.click(options().btnokplayer));
    EXPECT_TRUE(fake.click(window->COINSIN));
    EXPECT_GT(values.bank, 0);
}

// Contrasts OK, which keeps the loaded window and its selections but clears player1 and hides
// flasher cells 1 to 15, with the close box, which unloads the window so the next open starts from
// the design values.
TEST_F(OptionsTest, OKHidesTheWindowKeepingItsStateAndTheCloseBoxUnloadsIt)
{
    store(1, ace);
    store(2, bob);
    ASSERT_TRUE(start());
    for (int cell = 1; cell <= 15; ++cell)
        window->flasher(cell).setVisible(true);
    ASSERT_TRUE(open());
    const platform::Form* first = &options();
    ASSERT_TRUE(fake.click(options().machine(2)));
    ASSERT_TRUE(fake.click(options().SSOption1));
    ASSERT_TRUE(type("Bo"));

    ASSERT_TRUE(fake.click(options().btnokplayer));

    EXPECT_TRUE(window->frmzarnooptions.loaded());
    EXPECT_FALSE(options().visible());
    EXPECT_EQ(options().player1.text(), "");
    EXPECT_TRUE(options().machine(2).value()) << "selections stay";
    EXPECT_TRUE(options().SSOption1.value());
    EXPECT_TRUE(window->enabled());
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_FALSE(window->flasher(cell).visible()) << cell;
    // Typing a name without saving leaves the second stored record equal to bob.
    EXPECT_EQ(stored(2), bob);

    ASSERT_TRUE(open());
    EXPECT_EQ(&options(), first) << "the same window, shown again";
    EXPECT_TRUE(options().SSOption1.value());
    EXPECT_EQ(options().lblcurrentplayer.caption(), "Current Player    BOB") << "the activation ran again";

    ASSERT_TRUE(fake.close(options()));
    EXPECT_FALSE(window->frmzarnooptions.loaded());
    EXPECT_THAT(fake.windows.windows(), ElementsAre(window.get()));
    EXPECT_TRUE(window->enabled());

    ASSERT_TRUE(open());
    EXPECT_FALSE(options().SSOption1.value()) << "loaded afresh with the design values";
    EXPECT_FALSE(options().machine(2).value());
    EXPECT_EQ(options().lblcurrentplayer.caption(), "Current Player    BOB");
    EXPECT_EQ(stored(2), bob);
    expectBooksBalance(working());
}

TEST_F(OptionsTest, TheSpeedButtonsSetTheSpeedCodes)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    // Button k sets speed codes[k] and the caption shows k + 1, so button 3 gives speed 8 and
    // "Current Speed =   4"; the order 4, 0, 3, 1, 2 makes every click change the value from the
    // one before.
    const std::int16_t codes[5] = {1, 2, 4, 8, 10};
    for (int k : {4, 0, 3, 1, 2}) {
        ASSERT_TRUE(fake.click(options().setspeed(k)));
        EXPECT_EQ(values.speed, codes[k]) << k;
        EXPECT_EQ(options().speedlab.caption(), "Current Speed =   " + std::to_string(k + 1));
    }
    // Closing by the close box carries the last speed, 10, into the first stored record.
    ASSERT_TRUE(fake.click(options().setspeed(4)));
    ASSERT_TRUE(fake.close(options()));
    EXPECT_EQ(stored(1).speed, 10);
}

TEST_F(OptionsTest, TheWinCounterButtonsSetTheSettingAndTheirCaptions)
{
    const struct {
        int index;
        std::int16_t on;
        const char* first;
        const char* second;
    } cases[] = {{1, 1, "Wincounter ON", ""}, {2, 0, "", "Wincounter OFF"}};
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    for (const auto& c : cases) {
        ASSERT_TRUE(fake.click(options().wincounter(c.index)));
        EXPECT_EQ(values.wincounteron, c.on);
        EXPECT_EQ(options().wincounter(1).caption(), c.first);
        EXPECT_EQ(options().wincounter(2).caption(), c.second);
    }
    options().wincounter_Click(3);
    EXPECT_EQ(values.wincounteron, 0) << "any other index does nothing";
}

TEST_F(OptionsTest, TheDisplaySizeButtonsChangeTheModeAndPutTheMainWindowAtTheTopLeft)
{
    fake.display.modes = {{0, 32, 1024, 768, 60}};
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    window->move(300, 200);

    ASSERT_TRUE(fake.click(options().SSOption2));

    // The change at index 1 is the one this click made, asking for 640 by 480; the main window is
    // then resized, moved to the top left, and SSOption1 is cleared.
    ASSERT_EQ(fake.display.changes.size(), 2u);
    EXPECT_EQ(fake.display.changes[1].pelsWidth, 640u);
    EXPECT_EQ(fake.display.changes[1].pelsHeight, 480u);
    EXPECT_EQ(fake.display.changes[1].fields, 0x180000u);
    EXPECT_EQ(window->width(), 9765);
    EXPECT_EQ(window->height(), 7365);
    EXPECT_EQ(window->left(), 0);
    EXPECT_EQ(window->top(), 0);
    EXPECT_FALSE(options().SSOption1.value());

    // The 800 by 600 option adds a third change and clears SSOption2, so the two options act as a
    // pair.
    ASSERT_TRUE(fake.click(options().SSOption1));
    ASSERT_EQ(fake.display.changes.size(), 3u);
    EXPECT_EQ(fake.display.changes[2].pelsWidth, 800u);
    EXPECT_EQ(fake.display.changes[2].pelsHeight, 600u);
    EXPECT_FALSE(options().SSOption2.value());
}

} // namespace
