/*
 * Starts the machine on the fake platform under different player files, display settings and
 * system versions, and checks what start-up shows, stores, asks of the display, loads and plays.
 * Each test arranges the fake or the player file first, then calls start(), whose false result
 * means start-up ended the program. The checks then read the window, the working values and the
 * fake's records of notices, sounds, resource loads and display changes.
 */
#include "machine/player_record.h"
#include "machine_fixture.h"

#include <gmock/gmock.h>

namespace {

using platform::Notices;
using platform::fake::RecordingNotices;
using testing::ElementsAre;

// Compared whole with the shown notice; its lines are separated by carriage returns alone.
const std::string LargeFontsText = "You are still using Large Fonts!!,This Game Will Not Run Correctly.\r"
                                   "There is no facility in this software to change them.\r"
                                   "To Change Manually :-\rRight Click On DeskTop\rSelect Properties\r"
                                   "Select Settings\rClick Advanced Button\rSelect SMALL Fonts (or 96 DPI)\r"
                                   "A Re-Boot Is Then Required\r\rTo Change Back After Do The Reverse :-\r";
// The notice expected in the HighlightNudge cases marked to warn, with the information icon.
const RecordingNotices::Notice VersionNotice{"ZARNO VORI",
                                             "Have tried to identify your O/S without success.\r"
                                             "So there may be a problem with the way \r"
                                             "You graphics are behaving !!\r",
                                             Notices::Icon::Information};

// The 18 sound resources, RESOURCE_ID_101 to RESOURCE_ID_118, in the order the fake must record
// their loads.
std::vector<std::string> soundNames()
{
    std::vector<std::string> names;
    for (int n = 101; n <= 118; ++n)
        names.push_back("RESOURCE_ID_" + std::to_string(n));
    return names;
}

TEST_F(MachineTest, FirstStartInAnEmptyFolderShowsAnEmptyPlayer)
{
    ASSERT_TRUE(start());

    // With no player file start-up writes zarno1.dat and shows an empty name, a bank of 0, speed 1
    // and one payline; of the loaded sounds only RESOURCE_ID_104 plays.
    EXPECT_TRUE(std::filesystem::exists(fake.file("zarno1.dat")));
    EXPECT_EQ(window->caption(), "Current Player       ");
    EXPECT_EQ(window->PANELBANK.caption(), "0");
    EXPECT_EQ(values.speed, 1);
    EXPECT_EQ(values.wincounteron, 0);
    EXPECT_EQ(values.playerfile, "zarno1.dat");
    EXPECT_EQ(window->linesplayed, 1);
    // Panel 1 takes a different back colour from panel 2, as linesplayed is 1.
    EXPECT_EQ(window->l(1).backColor(), 0xFFFF00u);
    EXPECT_EQ(window->l(2).backColor(), 0xFFFFFFu);
    EXPECT_TRUE(window->visible());
    EXPECT_EQ(window->left(), 0);
    EXPECT_EQ(window->top(), 0);
    EXPECT_EQ(fake.windows.mousePointer(), platform::Windows::MousePointer::Default);
    EXPECT_EQ(fake.resources.loads(), soundNames());
    EXPECT_THAT(fake.sound.played(), ElementsAre("RESOURCE_ID_104"));
    EXPECT_TRUE(fake.notices.shown().empty());
    for (platform::Timer* timer : window->timers())
        EXPECT_FALSE(timer->enabled()) << timer->name();
}

TEST_F(MachineTest, StartUpAsksForEightHundredBySixHundredOnTheLastEnumeratedMode)
{
    // Two modes are enumerated, so the request must carry the second one's depth and frequency.
    fake.display.modes = {{0, 32, 1024, 768, 60}, {0, 16, 640, 480, 75}};

    ASSERT_TRUE(start());

    ASSERT_EQ(fake.display.changes.size(), 1u);
    const platform::DisplayMode& asked = fake.display.changes[0];
    EXPECT_EQ(asked.fields, 0x180000u);
    EXPECT_EQ(asked.pelsWidth, 800u);
    EXPECT_EQ(asked.pelsHeight, 600u);
    // Everything else is what the enumeration left: its last mode.
    EXPECT_EQ(asked.bitsPerPel, 16u);
    EXPECT_EQ(asked.displayFrequency, 75u);
}

TEST_F(MachineTest, AStoredPlayerIsShownAsTyped)
{
    writeFile("zarno1.dat", machine::encodePlayerRecord({"Ace", 3, 500, 40, 60, 520, 4, 1}));

    ASSERT_TRUE(start());

    // The fixed caption text keeps its trailing spaces and the stored name follows as typed.
    EXPECT_EQ(window->caption(), "Current Player       Ace");
    EXPECT_EQ(window->PANELBANK.caption(), "500");
    EXPECT_EQ(values.speed, 4);
    EXPECT_EQ(values.wincounteron, 1);
}

TEST_F(MachineTest, ANegativeBankShowsWithItsSign)
{
    writeFile("zarno1.dat", machine::encodePlayerRecord({"", 0, -25, 0, 0, 0, 1, 0}));

    ASSERT_TRUE(start());

    EXPECT_EQ(window->PANELBANK.caption(), "-25");
}

TEST_F(MachineTest, AScreenOtherThanNinetySixDotsPerInchIsRefusedBeforeAnythingChanges)
{
    fake.display.dotsPerInch = 120;

    // At 120 dpi start() fails after the large-fonts notice, yet values.screendpi already holds
    // 120; no display change, player file, sound or resource load has happened.
    EXPECT_FALSE(start());

    EXPECT_THAT(fake.notices.shown(),
                ElementsAre(RecordingNotices::Notice{"               LARGE FONTS BEING USED !!!", LargeFontsText,
                                                     Notices::Icon::Information}));
    EXPECT_EQ(values.screendpi, 120);
    EXPECT_TRUE(fake.display.changes.empty());
    EXPECT_FALSE(std::filesystem::exists(fake.file("zarno1.dat")));
    EXPECT_TRUE(fake.sound.events().empty());
    EXPECT_TRUE(fake.resources.loads().empty());
}

// Per system: the version record the fake reports, whether the query succeeds, the top the first
// cell row must get, and whether VersionNotice must be the only notice.
struct VersionCase {
    const char* system;
    platform::VersionRecord record;
    bool answers;
    platform::Twips topRowTop;
    bool notice;
};

class HighlightNudge : public MachineTest, public testing::WithParamInterface<VersionCase> {};

TEST_P(HighlightNudge, MovesTheCellsAndWarnsOnlyOnAnUnknownSystem)
{
    fake.display.version = GetParam().record;
    fake.display.versionAnswers = GetParam().answers;

    ASSERT_TRUE(start());

    const platform::Twips top = GetParam().topRowTop;
    for (int reel = 0; reel < 5; ++reel) {
        // The same snaking numbering as the reel windows, so reel 2's top cell is flasher 6; each
        // lower row sits 1350 twips further down.
        const int rows[5][3] = {{1, 2, 3}, {6, 5, 4}, {7, 8, 9}, {12, 11, 10}, {13, 14, 15}};
        EXPECT_EQ(window->flasher(rows[reel][0]).top(), top);
        EXPECT_EQ(window->flasher(rows[reel][1]).top(), top + 1350);
        EXPECT_EQ(window->flasher(rows[reel][2]).top(), top + 2700);
    }
    if (GetParam().notice)
        EXPECT_THAT(fake.notices.shown(), ElementsAre(VersionNotice));
    else
        EXPECT_TRUE(fake.notices.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Systems, HighlightNudge,
    testing::Values(VersionCase{"XP Professional (this platform)", {2, 5, 1, 2600, "", 0, 1}, true, 0, false},
                    VersionCase{"XP Home", {2, 5, 1, 2600, "", 512, 1}, true, 0, false},
                    VersionCase{"2000 Professional", {2, 5, 0, 2195, "", 0, 1}, true, 0, false},
                    VersionCase{"98", {1, 4, 10, 0, "", 0, 0}, true, 30, false},
                    VersionCase{"Me", {1, 4, 90, 0, "", 0, 0}, true, 30, false},
                    VersionCase{"95 OSR2", {1, 4, 0, 0, "c", 0, 0}, true, 30, true},
                    VersionCase{"NT 4", {2, 4, 0, 1381, "", 0, 1}, true, 30, true},
                    VersionCase{"2000 Server", {2, 5, 0, 2195, "", 0, 3}, true, 30, true},
                    VersionCase{"no answer", {}, false, 30, true}),
    [](const testing::TestParamInfo<VersionCase>& system) {
        // Test names may hold only letters, digits and underscores, so "XP Professional (this
        // platform)" becomes "XP_Professional__this_platform_".
        std::string name = system.param.system;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(MachineTest, ADamagedPlayerFileEndsTheProgramAndIsLeftAsItWas)
{
    platform::Bytes damaged(40, 0);
    damaged[0] = 3; // a tag the program never writes
    damaged[10] = 0x77;
    writeFile("zarno1.dat", damaged);

    EXPECT_FALSE(start());

    ASSERT_EQ(fake.notices.shown().size(), 1u);
    EXPECT_EQ(fake.notices.shown()[0].text, "Run-time error '13':\r\rType mismatch");
    // Start-up ends with one type-mismatch notice and leaves the damaged file byte for byte as
    // written.
    EXPECT_EQ(fileBytes("zarno1.dat"), damaged);
}

TEST_F(MachineTest, AMissingSoundEndsTheProgramWhileTheWindowLoads)
{
    // Removing one of the 18 sounds ends start-up with a single run-time error 326 notice.
    fake.resources.remove("RESOURCE_ID_110");

    EXPECT_FALSE(start());

    ASSERT_EQ(fake.notices.shown().size(), 1u);
    EXPECT_EQ(fake.notices.shown()[0].text, "Run-time error '326':\r\rResource with identifier not found");
}

} // namespace
