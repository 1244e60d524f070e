/*
 * Uses the InfoWindowsTest fixture to drive the About window through fakes for sound, windows, the
 * registry, program starting, notices, random draws and events. The tests check the order of the
 * steps on opening: the sound stopped, the main window disabled, the About window loaded. They
 * also check the captions and size set when the window loads, that each opening loads the window
 * afresh, that every way out leaves the same state, and that the main window takes no input while
 * About is open. Others check how the System Info button starts the tool the registry names or
 * shows a notice when it cannot, and that a win counting up behind that notice completes and is
 * credited once.
 */
#include "info_windows_fixture.h"

#include <gmock/gmock.h>

// Opening the About window from the menu, its load handler, and the ways it closes.
namespace {

using testing::ElementsAre;

// The registry key whose PATH value names the system information tool.
const std::string ToolKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

TEST_F(InfoWindowsTest, AboutOpensStoppingTheSoundThenDisablingTheMainWindowThenLoadingAndCuttingTheWindow)
{
    ASSERT_TRUE(start());
    // A sound is started and the record cleared, so the only sound event left is the one opening
    // the window causes.
    window->playsound(105);
    fake.sound.clear();
    std::vector<std::string> steps;
    // Each change of the main window's enabled state is logged together with whether a stop has
    // already come and whether About is loaded. A single "disabled after stop" entry shows the
    // stop came before the disabling, and the disabling before the load.
    EnabledWatch watch(*window, [&](bool enabled) {
        steps.push_back(std::string(enabled ? "enabled" : "disabled") + (fake.sound.events().empty() ? "" : " after stop")
                        + (window->aboutzarno.loaded() ? " with About loaded" : ""));
    });

    ASSERT_TRUE(openAbout());

    EXPECT_THAT(steps, ElementsAre("disabled after stop"));
    ASSERT_EQ(fake.sound.events().size(), 1u);
    // The fake records a stop as an empty sound name.
    EXPECT_EQ(fake.sound.events()[0].sound, "") << "a stop";
    ASSERT_TRUE(window->aboutzarno.loaded());
    EXPECT_TRUE(about().visible());
    EXPECT_TRUE(about().lblDescription.visible());
    EXPECT_TRUE(about().lblTitle.visible());
    EXPECT_EQ(about().height(), 2805) << "the outer height, title bar and borders included";
    EXPECT_EQ(about().clientWidth(), 5730);
    // The fake's window list holds the main window and then the About window.
    EXPECT_THAT(fake.windows.windows(), ElementsAre(window.get(), &about()));
}

TEST_F(InfoWindowsTest, LoadingTheAboutWindowSetsItsCaptionVersionAndTitle)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(openAbout());
    EXPECT_EQ(about().caption(), "About vori_zarno");
    EXPECT_EQ(about().lblVersion.caption(), "Version 3.0.0");
    EXPECT_EQ(about().lblTitle.caption(), "Five-Reel Poker Machine");
    EXPECT_EQ(about().lblDescription.caption(),
              "This is as close as I can get to the machines found in the clubs and casinos around Australia. It will "
              "return on average 87.5% .");
}

TEST_F(InfoWindowsTest, EveryOpeningLoadsTheAboutWindowAfresh)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(openAbout());
    // The caption, labels, visibility and height are all changed before closing, and the next
    // opening must restore every one of them.
    about().setCaption("changed");
    about().lblVersion.setCaption("changed");
    about().lblTitle.setCaption("changed");
    about().lblTitle.setVisible(false);
    about().setHeight(6000);
    ASSERT_TRUE(fake.click(about().cmdOK));

    ASSERT_TRUE(openAbout());

    EXPECT_EQ(about().caption(), "About vori_zarno");
    EXPECT_EQ(about().lblVersion.caption(), "Version 3.0.0");
    EXPECT_EQ(about().lblTitle.caption(), "Five-Reel Poker Machine");
    EXPECT_TRUE(about().lblTitle.visible());
    EXPECT_EQ(about().height(), 2805);
    EXPECT_THAT(fake.windows.windows(), ElementsAre(window.get(), &about())) << "the first one's side was removed";
}

// OK, Esc, Enter and the close box: the window unloaded, then the main window enabled,
// and nothing else changed.
TEST_F(InfoWindowsTest, EveryWayOutOfTheAboutWindowUnloadsItThenEnablesTheMainWindow)
{
    ASSERT_TRUE(start());
    // The helper gets the form to watch, a way to open it, and named ways out, each a lambda
    // returning whether the fake accepted the input.
    expectEveryWayOutLeavesTheSameState(window->aboutzarno, [this] { return openAbout(); },
                                        {{"OK", [this] { return fake.click(about().cmdOK); }},
                                         {"Esc", [this] { return fake.escape(about()); }},
                                         {"Enter", [this] { return fake.enter(about()); }},
                                         {"close box", [this] { return fake.close(about()); }}});
}

TEST_F(InfoWindowsTest, WhileTheAboutWindowIsOpenTheMainWindowTakesNoClickMenuChoiceOrClose)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(openAbout());

    // The fake returns false when the input is refused, and a bank still at 0 shows that the coin
    // click had no effect.
    EXPECT_FALSE(fake.click(window->COINSIN));
    EXPECT_FALSE(fake.choose(window->mnuabout));
    EXPECT_FALSE(fake.choose(window->mnuptble));
    EXPECT_FALSE(fake.choose(window->mnuplayer));
    EXPECT_FALSE(fake.close(*window));
    EXPECT_EQ(values.bank, 0);
    EXPECT_FALSE(window->zarnopays.loaded());
    EXPECT_FALSE(window->frmzarnooptions.loaded());

    // Once About is closed, the same coin click is accepted and the bank rises to 20.
    ASSERT_TRUE(fake.escape(about()));
    EXPECT_TRUE(fake.click(window->COINSIN));
    EXPECT_EQ(values.bank, 20);
    expectBooksBalance();
}

TEST_F(InfoWindowsTest, SystemInfoStartsTheToolTheRegistryNamesAndTheWindowStaysOpen)
{
    // The path contains a space and a semicolon, to show it is started whole as a single program
    // path.
    fake.registry.setValue(ToolKey, "PATH", platform::RegistryStore::textValue("/opt/a tool;x/info"));
    ASSERT_TRUE(start());
    ASSERT_TRUE(openAbout());

    ASSERT_TRUE(fake.click(about().cmdSysInfo));

    EXPECT_THAT(fake.programs.started, ElementsAre("/opt/a tool;x/info"));
    EXPECT_TRUE(fake.notices.shown().empty());
    EXPECT_TRUE(window->aboutzarno.loaded());
    EXPECT_TRUE(about().visible());
    EXPECT_FALSE(window->enabled());
}

TEST_F(InfoWindowsTest, ASystemInfoToolThatCannotStartShowsTheNoticeAndTheWindowStaysOpen)
{
    fake.registry.setValue(ToolKey, "PATH", platform::RegistryStore::textValue("/nowhere/info"));
    // Makes the fake's start of the program fail, which must bring up the notice.
    fake.programs.startSucceeds = false;
    ASSERT_TRUE(start());
    ASSERT_TRUE(openAbout());

    ASSERT_TRUE(fake.click(about().cmdSysInfo));

    EXPECT_THAT(fake.notices.shown(), ElementsAre(platform::fake::RecordingNotices::Notice{
                                          "vori_zarno", "System Information Is Unavailable At This Time",
                                          platform::Notices::Icon::None}));
    EXPECT_TRUE(about().visible());
    EXPECT_FALSE(window->enabled());
    ASSERT_TRUE(fake.click(about().cmdOK));
    EXPECT_TRUE(window->enabled());
}

// The notice runs the event loop while it waits for its OK: the count-up of a win goes
// on behind it and credits the win once, as it would without the About window.
TEST_F(InfoWindowsTest, TheCountUpOfAWinRunsToItsEndWhileTheSystemInfoNoticeWaits)
{
    const machine::playerrec amy{"Amy", 10, 1000, 50000, 100000, 51000, 1, 1};
    // A saved player record is written before start, so the game begins with its bank and totals.
    writeFile("zarno1.dat", machine::encodePlayerRecord(amy));
    ASSERT_TRUE(start());
    // Two scatters on 20 lines at 1 credit: 20 won.
    for (const int stop : {14, 20, 1, 15, 9})
        fake.random.script((static_cast<float>(stop) - 0.5f) / 22.0f);
    ASSERT_TRUE(fake.click(window->payline(5)));
    ASSERT_TRUE(fake.click(window->play(1)));
    ASSERT_TRUE(window->Timerwincounter.enabled()) << "the win counts up";
    ASSERT_EQ(window->PANELBANK.caption(), "980") << "the stake out, the win not yet in";
    ASSERT_TRUE(openAbout());
    // While the notice is open the fake event loop runs idle for 30000, so the win counter's timer
    // keeps firing behind the notice.
    fake.notices.whileOpen = [this](const auto&) { fake.events.idle(30000); };

    ASSERT_TRUE(fake.click(about().cmdSysInfo));

    EXPECT_EQ(fake.notices.shown().size(), 1u);
    EXPECT_FALSE(window->Timerwincounter.enabled()) << "the count ended";
    EXPECT_EQ(window->PANELBANK.caption(), "1000");
    // One game played and 20 credits added to both running totals, with the other fields
    // unchanged.
    EXPECT_EQ(working(), (machine::playerrec{"Amy", 11, 1000, 50020, 100020, 51000, 1, 1}));
    expectBooksBalance();
    ASSERT_TRUE(fake.click(about().cmdOK));
    // After OK the bank still holds 1000, so the win was credited only once.
    EXPECT_EQ(values.bank, 1000);
}

} // namespace
