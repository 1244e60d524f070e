/*
 * Tests how the options window reads the six player slots, shows the current player's statistics
 * and settings, takes a name typed into its box and switches between slots. Each test stores
 * records through the fixture, opens the window from the menu, then checks captions, notices and
 * the bytes left in the slot files, often after O.K. or the close box. Statistic captions are
 * compared with their exact padding. That padding differs between opening the window, entering a
 * name and switching slots.
 */
#include "options_fixture.h"

#include <gmock/gmock.h>

namespace {

using machine::encodePlayerRecord;
using machine::playerrec;
using testing::ElementsAre;
using namespace std::string_literals;

// Gives the blanks a caption puts between its words and figures as a count, so each test states
// its padding exactly.
std::string blanks(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

TEST_F(OptionsTest, APlayerWithoutGamesGetsTheNoticeAtEveryOpeningAndTheTextsWithoutFigures)
{
    // Ann has no games. O.K. closes the window after each pass, so the second pass opens it afresh
    // and must show the notice again.
    store(1, {"Ann", 0, 0, 0, 0, 0, 1, 0});
    ASSERT_TRUE(start());
    for (int opening = 1; opening <= 2; ++opening) {
        const std::size_t before = fake.notices.shown().size();
        ASSERT_TRUE(open());
        // On opening, the notice pads the upper-cased name with six and four blanks. An entry in
        // the box pads it with five and three.
        EXPECT_THAT(noticesSince(before), ElementsAre(vori("No Information On" + blanks(6) + "ANN" + blanks(4) + "Yet")));
        auto& o = options();
        EXPECT_EQ(o.lblcurrentplayer.caption(), "Current Player" + blanks(4) + "ANN");
        EXPECT_EQ(o.lblgames.caption(), "Games Played" + blanks(6));
        EXPECT_EQ(o.lblwager.caption(), "Total Wagered" + blanks(5));
        EXPECT_EQ(o.lbltotalwon.caption(), "Total Won" + blanks(6));
        EXPECT_EQ(o.lblwinlose.caption(), "Winning/Losing" + blanks(5));
        EXPECT_EQ(o.lblreturned.caption(), "Returned To Player" + blanks(5));
        EXPECT_EQ(o.lblinvested.caption(), "Total Invested" + blanks(6));
        ASSERT_TRUE(fake.click(o.btnokplayer));
    }
}

TEST_F(OptionsTest, OpeningReadsAllSixSlotsAndShowsTheCurrentPlayersStatistics)
{
    store(1, ace);
    store(3, bob);
    // Slot 5 holds a name but no games. Slot 1 is read at start and becomes the current player.
    store(5, {"\xC3\xA8ve", 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(start());
    // A sound is started and its record cleared, so any sound event seen after opening is the
    // opening's own stop.
    window->playsound(105);
    fake.sound.clear();
    ASSERT_TRUE(fake.sound.events().empty());

    ASSERT_TRUE(open());

    auto& o = options();
    EXPECT_TRUE(o.visible());
    EXPECT_EQ(o.left(), 0);
    EXPECT_EQ(o.top(), 0);
    EXPECT_TRUE(fake.notices.shown().empty()) << "Ace has played";
    // Slots without a file show this caption, two trailing blanks included. Slots with a record
    // show its name upper-cased.
    const std::string captions[6] = {"ACE", "No User Yet  ", "BOB", "No User Yet  ", "\xC3\x88VE", "No User Yet  "};
    const platform::Colour red = 0x0000FF;
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(o.machine(i).caption(), captions[i - 1]) << i;
        EXPECT_EQ(o.machine(i).foreColor(), red) << i;
        EXPECT_FALSE(o.machine(i).value()) << i;
        EXPECT_TRUE(std::filesystem::exists(fake.file(fileOf(i)))) << "every slot's file exists after the first opening";
    }
    // The working values are Ace's again, as the save before the reads left them.
    EXPECT_EQ(working(), ace);
    EXPECT_EQ(values.playerfile, "zarno1.dat");
    EXPECT_EQ(o.lblcurrentplayer.caption(), "Current Player" + blanks(4) + "ACE");
    EXPECT_EQ(o.lblgames.caption(), "Games Played" + blanks(12) + "7");
    EXPECT_EQ(o.lblwager.caption(), "Total Wagered" + blanks(11) + "2000");
    EXPECT_EQ(o.lbltotalwon.caption(), "Total Won" + blanks(19) + "1234");
    // Worked figures for Ace: 1234 won less 2000 wagered is -766, and 1234 * 100 / 2000 = 61.7
    // shows as 61.
    EXPECT_EQ(o.lblwinlose.caption(), "Winning/Losing" + blanks(11) + "-766");
    EXPECT_EQ(o.lblreturned.caption(), "Returned To Player" + blanks(5) + "% 61");
    EXPECT_EQ(o.lblinvested.caption(), "Total Invested" + blanks(13) + "1266");
    // Ace's speed 4 and win counter on select their buttons.
    EXPECT_TRUE(o.setspeed(2).value());
    EXPECT_EQ(o.speedlab.caption(), "Current Speed =   3");
    EXPECT_TRUE(o.wincounter(1).value());
    EXPECT_EQ(o.wincounter(1).caption(), "Wincounter ON");
    EXPECT_EQ(o.wincounter(2).caption(), "");
    // Sound stopped; the main window and DOUBLE UP disabled.
    EXPECT_TRUE(fake.sound.played().empty());
    EXPECT_FALSE(fake.sound.events().empty()) << "the sound was stopped";
    EXPECT_FALSE(window->enabled());
    EXPECT_FALSE(window->doublebutton.enabled());
    EXPECT_EQ(fileBytes("zarno1.dat"), encodePlayerRecord(ace));
    EXPECT_EQ(fileBytes("zarno2.dat"), platform::Bytes{}) << "a read creates a missing file empty";
}

TEST_F(OptionsTest, TheReturnAndWinningOrLosingFromTheEdgeCases)
{
    // The expected figures are literals: with std::string members after the record, GCC 12
    // at -O3 warns, wrongly, that the record's name may be used uninitialized.
    const struct {
        playerrec record;
        const char* returned;
        const char* winlose;
    } cases[] = {
        {{"A", 1, 500, 875, 1000, 625, 1, 0}, "87", "-125"},
        {{"B", 1, 1499, 1999, 1000, 500, 1, 0}, "199", "999"},
        {{"C", 1, 100, 100, 500, 500, 1, 0}, "20", "-400"},
    };
    for (const auto& c : cases) {
        StartedWith m(c.record);
        ASSERT_TRUE(m.fake.choose(m.main->mnuplayer));
        EXPECT_EQ(m.options().lblreturned.caption(), "Returned To Player     % "s + c.returned) << c.record.name;
        EXPECT_EQ(m.options().lblwinlose.caption(), "Winning/Losing           "s + c.winlose) << c.record.name;
        ASSERT_TRUE(m.fake.close(m.options()));
        EXPECT_EQ(m.fileBytes("zarno1.dat"), encodePlayerRecord(c.record));
        expectBooksBalance(c.record);
    }
}

TEST_F(OptionsTest, EnteringAnnNamesTheCurrentSlotAndTheFileKeepsTheNameAsTyped)
{
    store(1, ace);
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());

    ASSERT_TRUE(type("Ann\r"));

    auto& o = options();
    // The button and both captions show the name upper-cased, while the box and the file keep Ann
    // as typed.
    EXPECT_EQ(o.machine(1).caption(), "ANN");
    EXPECT_TRUE(o.machine(1).value()) << "the entry selects the slot, which runs the switch";
    EXPECT_EQ(window->caption(), "Current Player       ANN");
    EXPECT_EQ(window->PANELBANK.caption(), "500");
    EXPECT_EQ(o.lblcurrentplayer.caption(), "Current Player   ANN") << "the switch's text, written last";
    EXPECT_EQ(o.player1.text(), "Ann") << "a player with games keeps the name in the box";
    EXPECT_TRUE(fake.notices.shown().empty());
    ASSERT_TRUE(fake.close(o));

    playerrec expected = ace;
    expected.name = "Ann";
    EXPECT_EQ(stored(1), expected);
    const platform::Bytes bytes = fileBytes("zarno1.dat");
    // A record is 40 bytes. Only its start, up to the name's letters, is compared here.
    ASSERT_EQ(bytes.size(), 40u);
    EXPECT_EQ(platform::Bytes(bytes.begin(), bytes.begin() + 7), (platform::Bytes{8, 0, 3, 0, 'A', 'n', 'n'}));
    expectBooksBalance(stored(1));
}

TEST_F(OptionsTest, EnteringANameForAPlayerWithoutGamesShowsTheSwitchNoticeAndClearsTheBox)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    const std::size_t before = fake.notices.shown().size();

    ASSERT_TRUE(type("Ann\r"));

    // For a slot without games, the entry empties the box, unlike an entry for Ace, and the
    // captions carry the entry's padding rather than the opening's.
    EXPECT_THAT(noticesSince(before), ElementsAre(vori("No Information On" + blanks(5) + "ANN" + blanks(3) + "Yet")));
    auto& o = options();
    EXPECT_EQ(o.player1.text(), "");
    EXPECT_EQ(o.lblgames.caption(), "Games Played" + blanks(10));
    EXPECT_EQ(o.lblreturned.caption(), "Returned To Player" + blanks(1));
    EXPECT_EQ(o.lblcurrentplayer.caption(), "Current Player" + blanks(4) + "ANN");
    EXPECT_EQ(stored(1).name, "Ann") << "the switch saved the new name into the same slot";
}

// The entry check turns away empty and overlong names. The record holds a name in
// ISO-8859-1: a character outside it never enters the name box, so the name stored is
// the name shown; one inside it is kept as typed. A control character (a line break, a
// tab, DEL, U+0085) is no character of a one-line name, typed or pasted.
TEST_F(OptionsTest, TheNameEntryTakesOnlyNamesTheRecordHoldsWhole)
{
    enum How { Typed, Pasted };
    const struct {
        std::string entered;
        std::string kept;   // what the box holds
        const char* notice; // nullptr: taken
        How how = Typed;
    } cases[] = {
        {"Twelve chars", "Twelve chars", nullptr},
        {"thirteen char", "thirteen char", "Name Too Long"},
        {std::string(21, 'x'), std::string(21, 'x'), "Name Too Long"},
        {std::string(22, 'x'), std::string(22, 'x'), "Name Too Long"},
        {"", "", "Nothing Entered"},
        {"\u03A9mega \u0394", "mega ", nullptr},
        {"Zo\u00EB", "Zo\u00EB", nullptr},
        {"Ann\U0001F600", "Ann", nullptr},
        {"Li\nne", "Line", nullptr, Pasted},
        {"\tLi\x7Fne\u0085", "Line", nullptr, Pasted},
        {"\tLi\x7Fne\u0085", "Line", nullptr, Typed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        SCOPED_TRACE(c.how == Pasted ? "pasted" : "typed");
        StartedWith m(ace);
        ASSERT_TRUE(m.fake.choose(m.main->mnuplayer));
        auto& o = m.options();
        if (c.how == Pasted)
            o.player1.enterText(c.entered); // as the view hands over a paste
        else
            ASSERT_TRUE(m.fake.type(o.player1, c.entered));
        EXPECT_EQ(o.player1.text(), c.kept);
        // Enter is typed on its own, so the check runs on what the box kept rather than on what
        // was entered.
        ASSERT_TRUE(m.fake.type(o.player1, "\r"));
        if (c.notice) {
            EXPECT_THAT(m.fake.notices.shown(), ElementsAre(vori(c.notice)));
            // A turned-away name empties the box and leaves Ace current. On this path the current
            // player caption has two blanks before the name.
            EXPECT_EQ(o.player1.text(), "");
            EXPECT_EQ(m.values.playername, "Ace");
            EXPECT_EQ(o.lblcurrentplayer.caption(), "Current Player  ACE");
        } else {
            EXPECT_TRUE(m.fake.notices.shown().empty());
            EXPECT_EQ(m.values.playername, c.kept);
        }
        ASSERT_TRUE(m.fake.close(o));
        playerrec expected = ace;
        // Closing saves the current record, so the stored name shows whether the entry was taken.
        expected.name = c.notice ? "Ace" : c.kept;
        EXPECT_EQ(m.fileBytes("zarno1.dat"), encodePlayerRecord(expected));
    }
}

TEST_F(OptionsTest, EnterOnAnEmptyBoxForASlotWithoutANameEmptiesItsButtonsCaption)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    EXPECT_EQ(options().machine(1).caption(), "No User Yet  ");
    const std::size_t before = fake.notices.shown().size();

    ASSERT_TRUE(type("\r"));

    EXPECT_THAT(noticesSince(before), ElementsAre(vori("Nothing Entered")));
    // The nameless slot's button loses its No User Yet caption and shows nothing, and the current
    // player text has no name after it.
    EXPECT_EQ(options().machine(1).caption(), "");
    EXPECT_EQ(options().lblcurrentplayer.caption(), "Current Player  ");
}

TEST_F(OptionsTest, KeysOtherThanEnterGoIntoTheBoxAndEnterIsSwallowed)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    // KeyPress takes the key by reference. An ordinary key comes back unchanged, while Enter (13)
    // comes back as 0, so the box never receives it.
    std::int16_t key = 'q';
    options().player1_KeyPress(key);
    EXPECT_EQ(key, 'q');
    key = 13;
    options().player1_KeyPress(key);
    EXPECT_EQ(key, 0);
    // The backspace removes the o: J, o, back, i, m leaves Jim.
    ASSERT_TRUE(type("Jo\bim"));
    EXPECT_EQ(options().player1.text(), "Jim");
}

// Ace's window switched to slot 4, where no player was ever stored.
class NeverUsedSlot : public OptionsTest {
protected:
    // Slot 4 never held a record, so the switch reads the empty file that the opening created
    // there.
    void SetUp() override
    {
        store(1, ace);
        ASSERT_TRUE(start());
        ASSERT_TRUE(open());
        ASSERT_TRUE(fake.click(options().machine(4)));
    }
};

TEST_F(NeverUsedSlot, SwitchingThereKeepsTheButtonsAndSpeedZeroUntilClosed)
{
    auto& o = options();
    // The name is empty, so only the two paddings, five blanks and three, stand between the
    // notice's words.
    EXPECT_THAT(fake.notices.shown(), ElementsAre(vori("No Information On" + blanks(5) + blanks(3) + "Yet")));
    EXPECT_EQ(values.playerfile, "zarno4.dat");
    EXPECT_EQ(window->PANELBANK.caption(), "0");
    EXPECT_EQ(window->caption(), "Current Player       ");
    // Speed and win counter come back as 0 from the empty record, while the buttons keep Ace's
    // selection.
    EXPECT_EQ(values.speed, 0);
    EXPECT_EQ(values.wincounteron, 0);
    EXPECT_TRUE(o.setspeed(2).value()) << "Ace's speed button stays";
    EXPECT_TRUE(o.wincounter(1).value());
    EXPECT_EQ(o.lblgames.caption(), "Games Played" + blanks(10));
    EXPECT_EQ(stored(1), ace) << "Ace saved on leaving the slot";

    ASSERT_TRUE(fake.click(o.btnokplayer));
    // O.K. saves first and only afterwards raises speed 0 to 1 in the working values, so slot 4's
    // file still holds 0.
    EXPECT_EQ(values.speed, 1) << "O.K. makes 0 into 1 in memory";
    EXPECT_EQ(stored(4).speed, 0) << "after the save";

    ASSERT_TRUE(open());
    ASSERT_TRUE(fake.close(options()));
    // The reopening read speed 0 back from the file; the close box makes it 1 first.
    EXPECT_EQ(stored(4).speed, 1);
    // The rest of slot 4's record is zeros with an empty name. Only the speed of 1 comes from the
    // close box.
    EXPECT_EQ(fileBytes("zarno4.dat"), encodePlayerRecord({"", 0, 0, 0, 0, 0, 1, 0}));
}

// The buttons still show the settings of the player left: a click on the button shown
// selected stores its setting for the new player.
TEST_F(NeverUsedSlot, AClickOnTheSettingShownSelectedStoresItForTheNewPlayer)
{
    auto& o = options();
    ASSERT_TRUE(o.setspeed(2).value());
    ASSERT_TRUE(o.wincounter(1).value());

    // A click on an option already selected still runs its handler: speed button index 2 stores
    // speed 4, and win counter button 1 stores 1.
    ASSERT_TRUE(fake.click(o.setspeed(2)));
    ASSERT_TRUE(fake.click(o.wincounter(1)));

    EXPECT_EQ(values.speed, 4);
    EXPECT_EQ(values.wincounteron, 1);
    ASSERT_TRUE(fake.click(o.btnokplayer));
    EXPECT_EQ(stored(4).speed, 4);
    EXPECT_EQ(stored(4).wincounteron, 1);
    ASSERT_TRUE(open());
    EXPECT_TRUE(o.setspeed(2).value());
    EXPECT_TRUE(o.wincounter(1).value());
    EXPECT_EQ(o.speedlab.caption(), "Current Speed =   3");
}

TEST_F(OptionsTest, SwitchingToAPlayedSlotShowsItsStatisticsAndSettings)
{
    store(1, ace);
    store(2, bob);
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    auto& o = options();

    ASSERT_TRUE(fake.click(o.machine(2)));

    EXPECT_TRUE(fake.notices.shown().empty());
    EXPECT_EQ(working(), bob);
    EXPECT_EQ(window->caption(), "Current Player       BOB");
    EXPECT_EQ(window->PANELBANK.caption(), "40");
    EXPECT_EQ(o.lblcurrentplayer.caption(), "Current Player   BOB");
    EXPECT_EQ(o.lblgames.caption(), "Games Played            3");
    // Bob won 30 of 90 wagered, and 30 * 100 / 90 = 33.3 shows as 33. Speed 10 selects button
    // index 4, labelled 5.
    EXPECT_EQ(o.lblreturned.caption(), "Returned To Player     % 33");
    EXPECT_TRUE(o.setspeed(4).value());
    EXPECT_EQ(o.speedlab.caption(), "Current Speed =   5");
    EXPECT_TRUE(o.wincounter(2).value());
    EXPECT_EQ(o.wincounter(2).caption(), "Wincounter OFF");
    EXPECT_EQ(o.wincounter(1).caption(), "");

    // A click on the current slot's own button, selected, switches to it again: the
    // player is saved and read back, the labels written afresh.
    values.bank = 60;
    values.totalinvested = 120;
    ASSERT_TRUE(fake.click(o.machine(2)));
    EXPECT_EQ(stored(2).bank, 60);
    EXPECT_EQ(o.lblinvested.caption(), "Total Invested             120");

    ASSERT_TRUE(fake.click(o.btnokplayer));
    EXPECT_EQ(stored(1), ace);
    playerrec bobWithCoins = bob;
    bobWithCoins.bank = 60;
    bobWithCoins.totalinvested = 120;
    EXPECT_EQ(stored(2), bobWithCoins);
    expectBooksBalance(stored(2));
}

TEST_F(OptionsTest, TheSlotSwitchLetsNoPendingEventRunBetweenItsSaveAndLoad)
{
    store(1, ace);
    store(2, bob);
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    const int runs = fake.events.eventRuns();
    bool ranInside = false;
    // Records any run of pending events. The switch must save slot 1 and load slot 2 with no run
    // in between, so that no event sees the values halfway through the switch.
    fake.events.atEventRun = [&](int) { ranInside = true; };

    ASSERT_TRUE(fake.click(options().machine(2)));

    EXPECT_FALSE(ranInside);
    // The run counter is unchanged as well, so no run happened at all, not even one that did
    // nothing.
    EXPECT_EQ(fake.events.eventRuns(), runs);
    EXPECT_EQ(working(), bob);
}

} // namespace
