/*
 * Checks the pay-table window opened through openPays(): what happens to the sound, the
 * not-enough-credit panel and the main window as it opens, that its button and its close box both
 * unload it and leave the same state, and that the main window ignores input until it closes.
 */
#include "info_windows_fixture.h"

#include <gmock/gmock.h>

// Opening the pay-table window from the menu and its two ways out.
namespace {

using testing::ElementsAre;

TEST_F(InfoWindowsTest, PaytableOpensStoppingTheSoundHidingTheRefusalThenDisablingTheMainWindowThenShowing)
{
    ASSERT_TRUE(start());
    window->SSPanel1.setVisible(true);
    window->playsound(107);
    fake.sound.clear();
    std::vector<std::string> steps;
    // Each change of the main window's enabled state is recorded with whether a stop had already
    // played, the refusal panel was still visible and the pay table was loaded; the single
    // expected entry fixes the order as stop, hide, disable, then load.
    EnabledWatch watch(*window, [&](bool enabled) {
        steps.push_back(std::string(enabled ? "enabled" : "disabled") + (fake.sound.events().empty() ? "" : " after stop")
                        + (window->SSPanel1.visible() ? " with the refusal shown" : "")
                        + (window->zarnopays.loaded() ? " with the pay table loaded" : ""));
    });

    ASSERT_TRUE(openPays());

    EXPECT_THAT(steps, ElementsAre("disabled after stop"));
    ASSERT_EQ(fake.sound.events().size(), 1u);
    EXPECT_EQ(fake.sound.events()[0].sound, "") << "a stop";
    ASSERT_TRUE(window->zarnopays.loaded());
    EXPECT_TRUE(pays().visible());
    EXPECT_THAT(fake.windows.windows(), ElementsAre(window.get(), &pays()));
}

TEST_F(InfoWindowsTest, TheButtonAndTheCloseBoxUnloadThePayTableThenEnableTheMainWindowChangingNothingElse)
{
    ASSERT_TRUE(start());
    expectEveryWayOutLeavesTheSameState(window->zarnopays, [this] { return openPays(); },
                                        {{"button", [this] { return fake.click(pays().Command1); }},
                                         {"close box", [this] { return fake.close(pays()); }}});
}

TEST_F(InfoWindowsTest, NotEnoughCreditHiddenByThePayTableStaysHiddenAfterItCloses)
{
    ASSERT_TRUE(start());
    // SSPanel1 is the refusal panel; opening the pay table hides it, and closing the pay table
    // must not show it again.
    ASSERT_TRUE(fake.click(window->play(1))); // refused: the bank is empty
    ASSERT_TRUE(window->SSPanel1.visible());

    ASSERT_TRUE(openPays());
    EXPECT_FALSE(window->SSPanel1.visible());
    ASSERT_TRUE(fake.click(pays().Command1));

    EXPECT_FALSE(window->SSPanel1.visible());
    EXPECT_TRUE(window->enabled());
    expectBooksBalance();
}

TEST_F(InfoWindowsTest, WhileThePayTableIsOpenTheMainWindowTakesNoClickMenuChoiceOrClose)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(openPays());

    EXPECT_FALSE(fake.click(window->COINSIN));
    EXPECT_FALSE(fake.choose(window->mnuptble));
    EXPECT_FALSE(fake.choose(window->mnuabout));
    EXPECT_FALSE(fake.close(*window));
    EXPECT_EQ(values.bank, 0);
    EXPECT_FALSE(window->aboutzarno.loaded());

    ASSERT_TRUE(fake.close(pays()));
    EXPECT_TRUE(fake.click(window->COINSIN));
    // Only once the pay table has closed does COINSIN reach the main window, adding 20 to the
    // empty bank.
    EXPECT_EQ(values.bank, 20);
    expectBooksBalance();
}

} // namespace
