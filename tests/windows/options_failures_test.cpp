/*
 * Drives the options window's handlers (O.K., the close box, the slot buttons, name entry and the
 * activation on opening) after makeUnusable has made a player file fail, or after a stored record
 * holds figures too large to show. Each test then checks what the handler leaves behind: the
 * window's state, the current slot and caption, the working values, the notices and the stored
 * files. Several tests then call makeUsable and act again, to show which record the next working
 * save writes.
 */
#include "options_fixture.h"

#include <gmock/gmock.h>

// A player file that cannot be read or written, and figures that cannot be shown: what
// each handler of the options window does then.
namespace {

using machine::encodePlayerRecord;
using machine::playerrec;
using testing::ElementsAre;

// The critical notice expected when showing figures overflows, compared whole, title and icon
// included.
const platform::fake::RecordingNotices::Notice OverflowError{"zarno", "Run-time error '6':\r\rOverflow",
                                                             platform::Notices::Icon::Critical};

TEST_F(OptionsTest, OKWhoseSaveFailsLeavesTheWindowOpenAndTheCloseBoxStillClosesIt)
{
    store(1, ace);
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    ASSERT_TRUE(type("Al"));
    makeUnusable(1);

    ASSERT_TRUE(fake.click(options().btnokplayer)) << "ends quietly";

    EXPECT_TRUE(fake.notices.shown().empty());
    EXPECT_TRUE(options().visible());
    EXPECT_FALSE(window->enabled());
    EXPECT_EQ(options().player1.text(), "Al") << "the steps after the save are skipped";

    ASSERT_TRUE(fake.close(options()));
    EXPECT_FALSE(window->frmzarnooptions.loaded());
    EXPECT_TRUE(window->enabled());
    EXPECT_FALSE(fake.events.ended());
    makeUsable(1);
    // Exit may end the event loop, so a choose that returns false is accepted as long as the
    // program has ended.
    ASSERT_TRUE(fake.choose(window->mnuexit) || fake.events.ended());
    // "Al" was typed without a return, so it never became the player's name, and the record
    // written is still Ace's.
    EXPECT_EQ(stored(1), ace) << "the next save that can write, writes the same player";
}

TEST_F(OptionsTest, TheCloseBoxWhoseSaveFailsClosesTheWindowWithTheStepsBeforeTheErrorDone)
{
    // The stored speed is zero and the working speed is set to zero too, so the expected 1 after
    // closing can only come from the close handler.
    store(1, {"Ann", 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(start());
    values.speed = 0;
    ASSERT_TRUE(open());
    // Lit flashers and an enabled DOUBLE UP give the close handler's steps before the save
    // something to undo.
    for (int cell = 1; cell <= 15; ++cell)
        window->flasher(cell).setVisible(true);
    window->doublebutton.setEnabled(true);
    makeUnusable(1);
    const std::size_t before = fake.notices.shown().size();

    ASSERT_TRUE(fake.close(options()));

    EXPECT_TRUE(noticesSince(before).empty());
    EXPECT_FALSE(window->frmzarnooptions.loaded());
    EXPECT_TRUE(window->enabled());
    EXPECT_FALSE(window->flasher(7).visible());
    EXPECT_FALSE(window->doublebutton.enabled());
    EXPECT_EQ(values.speed, 1);
}

TEST_F(OptionsTest, ASlotSwitchWhoseSaveFailsLeavesThePreviousSlotCurrent)
{
    store(1, ace);
    store(2, bob);
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    const std::string gamesBefore = options().lblgames.caption();
    makeUnusable(1);

    ASSERT_TRUE(fake.click(options().machine(2)));

    playerrec expected = ace;
    expected.speed = 1;
    EXPECT_EQ(working(), expected) << "Ace's values, with the speed the failure sets";
    EXPECT_EQ(values.playerfile, "zarno1.dat");
    EXPECT_EQ(window->caption(), "Current Player       Ace");
    EXPECT_EQ(options().lblgames.caption(), gamesBefore);
    EXPECT_TRUE(fake.notices.shown().empty());
    EXPECT_EQ(stored(2), bob);
    EXPECT_TRUE(options().machine(1).value()) << "the current slot's button is selected again";
    EXPECT_FALSE(options().machine(2).value());

    makeUsable(1);
    // With slot 1 writable again, the same switch saves Ace to slot 1 and only then loads slot 2.
    ASSERT_TRUE(fake.click(options().machine(2))) << "the same button, clicked again";
    EXPECT_EQ(values.playerfile, "zarno2.dat");
    EXPECT_EQ(stored(1), expected);
    EXPECT_TRUE(options().machine(2).value());
}

TEST_F(OptionsTest, ASlotSwitchWhoseLoadFailsLeavesThePreviousSlotCurrentAndWritesNoPlayerIntoAnothersFile)
{
    store(1, ace);
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    makeUnusable(3);

    ASSERT_TRUE(fake.click(options().machine(3)));

    playerrec expected = ace;
    expected.speed = 1;
    EXPECT_EQ(working(), expected);
    EXPECT_EQ(values.playerfile, "zarno1.dat") << "not the slot that could not be read";
    EXPECT_TRUE(fake.notices.shown().empty());
    EXPECT_TRUE(options().machine(1).value()) << "the current slot's button is selected again";
    EXPECT_FALSE(options().machine(3).value());

    makeUsable(3);
    // Bob is stored only after the failed switch, so if Ace's values were written to slot 3 the
    // check below would fail.
    store(3, bob);
    ASSERT_TRUE(fake.click(options().btnokplayer));
    EXPECT_EQ(stored(3), bob) << "Ace's values never reach slot 3's file";
    EXPECT_EQ(fileBytes("zarno1.dat"), encodePlayerRecord(expected));
    expectBooksBalance(stored(1));
}

TEST_F(OptionsTest, ASlotSwitchWhoseFiguresOverflowAfterTheLoadLeavesTheLabelsAndButtonsAsTheyWere)
{
    store(1, ace);
    // A bank at the lowest int32 value lets the load succeed while the figures shown from it
    // afterwards overflow.
    store(2, {"Max", 1, INT32_MIN, 0, 1, 1, 8, 0});
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());

    ASSERT_TRUE(fake.click(options().machine(2)));

    EXPECT_TRUE(fake.notices.shown().empty()) << "the switch ends quietly";
    EXPECT_EQ(values.playerfile, "zarno2.dat") << "the load itself succeeded";
    EXPECT_EQ(values.playername, "Max");
    EXPECT_EQ(values.speed, 1);
    EXPECT_EQ(window->caption(), "Current Player       MAX");
    EXPECT_EQ(options().lblgames.caption(), "Games Played            1");
    EXPECT_EQ(options().lblwinlose.caption(), "Winning/Losing           -766") << "Ace's, not yet written";
    EXPECT_TRUE(options().setspeed(2).value()) << "Ace's speed button stays";
}

TEST_F(OptionsTest, ANameEntryWhoseSwitchFailsKeepsTheNewNameInTheSameSlot)
{
    store(1, ace);
    ASSERT_TRUE(start());
    ASSERT_TRUE(open());
    makeUnusable(1);

    ASSERT_TRUE(type("Al\r"));

    EXPECT_TRUE(fake.notices.shown().empty());
    EXPECT_EQ(options().machine(1).caption(), "AL");
    EXPECT_EQ(values.playerfile, "zarno1.dat");
    EXPECT_EQ(values.playername, "Al") << "named before the switch, which put back the values it found";
    EXPECT_EQ(values.speed, 1);
    EXPECT_EQ(options().player1.text(), "Al");
    makeUsable(1);
    ASSERT_TRUE(fake.close(options()));
    // The name "Al" joins Ace's other figures and a speed of 1, and all of it is written once slot
    // 1 can be saved.
    EXPECT_EQ(stored(1), (playerrec{"Al", 7, 500, 1234, 2000, 1266, 1, 1}));
}

TEST_F(OptionsTest, AnActivationThatCannotReadASlotEndsTheProgramWithTheRunTimeError)
{
    store(1, ace);
    ASSERT_TRUE(start());
    // Opening reads every slot, so an unreadable fourth slot stops the activation before the
    // window shows.
    makeUnusable(4);

    EXPECT_FALSE(open());

    EXPECT_TRUE(fake.events.ended());
    ASSERT_EQ(fake.notices.shown().size(), 1u);
    EXPECT_EQ(fake.notices.shown()[0].icon, platform::Notices::Icon::Critical);
    EXPECT_THAT(fake.notices.shown()[0].text, testing::StartsWith("Run-time error '"));
    EXPECT_EQ(stored(1), ace) << "saved in the activation's second step";
}

TEST_F(OptionsTest, AnActivationWhoseFiguresOverflowEndsTheProgram)
{
    store(1, {"Max", 1, INT32_MIN, 0, 1, 1, 8, 0});
    ASSERT_TRUE(start());

    // Opening fails because the overflow ends the program, and exactly one notice, the overflow
    // error, is shown.
    EXPECT_FALSE(open());

    EXPECT_THAT(fake.notices.shown(), ElementsAre(OverflowError));
}

} // namespace
