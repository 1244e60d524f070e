#include "machine/player_record.h"
#include "machine_fixture.h"
#include "tests/ordinary_user.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

enum class Way { CloseBox, ExitItem };

class Leaving : public MachineTest, public testing::WithParamInterface<Way> {
protected:
    void leave()
    {
        if (GetParam() == Way::CloseBox)
            fake.close(*window);
        else
            fake.choose(window->mnuexit);
    }
};

TEST_P(Leaving, StopsTheSoundSavesThePlayerAsksForTheDisplayBackAndEnds)
{
    writeFile("zarno1.dat", machine::encodePlayerRecord({"Ace", 3, 500, 40, 60, 520, 0, 1}));
    ASSERT_TRUE(start());
    values.bank = 480;
    fake.sound.clear();

    leave();

    EXPECT_TRUE(fake.events.ended());
    EXPECT_EQ(fake.events.status(), platform::EventLoop::OrdinaryEnd);
    EXPECT_EQ(fake.sound.events().size(), 1u);
    EXPECT_EQ(fake.sound.events()[0].sound, "") << "a stop";
    // The speed of 0 was made 1 at start-up, and that is what is saved.
    EXPECT_EQ(fileBytes("zarno1.dat"), machine::encodePlayerRecord({"Ace", 3, 480, 40, 60, 520, 1, 1}));
    ASSERT_EQ(fake.display.changes.size(), 2u);
    EXPECT_EQ(fake.display.changes[1].fields, 0x180000u);
    EXPECT_EQ(fake.display.changes[1].pelsWidth, 0u);
    EXPECT_EQ(fake.display.changes[1].pelsHeight, 0u);
}

// A failed save is a run-time error: its message in the box and on the error output,
// the display's own mode asked back all the same, and a failed status.
TEST_P(Leaving, AFailedSaveEndsInErrorWithTheDisplayAskedBack)
{
    ASSERT_TRUE(start());
    // A folder put in the player file's place while the game ran.
    std::filesystem::remove(fake.file("zarno1.dat"));
    std::filesystem::create_directory(fake.file("zarno1.dat"));

    leave();

    EXPECT_TRUE(fake.events.ended());
    EXPECT_EQ(fake.events.status(), platform::EventLoop::FailedEnd);
    ASSERT_EQ(fake.notices.shown().size(), 1u);
    EXPECT_EQ(fake.notices.shown()[0].text, "Run-time error '75':\r\rPath/File access error");
    EXPECT_EQ(fake.notices.errorLines(),
              std::vector<std::string>{"zarno: zarno1.dat: Run-time error '75': Path/File access error"});
    ASSERT_EQ(fake.display.changes.size(), 2u) << "start-up's request and the error end's";
    EXPECT_EQ(fake.display.changes[1].pelsWidth, 0u);
    EXPECT_EQ(fake.display.changes[1].pelsHeight, 0u);
    EXPECT_TRUE(std::filesystem::is_directory(fake.file("zarno1.dat")));
}

// A player file the player may not write is refused when it is opened at start-up,
// before anything is played: the program ends with the runtime's message and the file
// keeps its record and its protection.
TEST_F(MachineTest, APlayerFileThePlayerMayNotWriteEndsTheProgramAtStartUp)
{
    const platform::Bytes stored = machine::encodePlayerRecord({"Ace", 3, 500, 40, 60, 520, 1, 1});
    writeFile("zarno1.dat", stored);
    std::filesystem::permissions(fake.file("zarno1.dat"), std::filesystem::perms::owner_read
                                     | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    std::filesystem::permissions(fake.folder.path(), std::filesystem::perms::owner_all
                                     | std::filesystem::perms::others_read | std::filesystem::perms::others_exec);

    asOrdinaryUser([this] {
        EXPECT_FALSE(start());
        ASSERT_EQ(fake.notices.shown().size(), 1u);
        EXPECT_EQ(fake.notices.shown()[0].text, "Run-time error '70':\r\rPermission denied");
    });

    EXPECT_EQ(fileBytes("zarno1.dat"), stored);
}

INSTANTIATE_TEST_SUITE_P(BothWays, Leaving, testing::Values(Way::CloseBox, Way::ExitItem),
                         [](const testing::TestParamInfo<Way>& way) {
                             return way.param == Way::CloseBox ? "CloseBox" : "ExitItem";
                         });

TEST_F(MachineTest, TheFirstStartLeavesAFortyByteFileWithTheEmptyTagZerosAndSpeedOne)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(fileBytes("zarno1.dat").empty()) << "created empty by the load";

    fake.close(*window);

    platform::Bytes expected(40, 0);
    expected[22] = 1; // speed, after the empty tag (2 bytes) and five 32-bit numbers
    EXPECT_EQ(fileBytes("zarno1.dat"), expected);
}

} // namespace
