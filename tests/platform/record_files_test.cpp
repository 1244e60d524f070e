/*
 * Exercises DirectoryRecordFiles against a real temporary folder; it reads and writes fixed-size,
 * numbered records in the files of one folder. Each test lays files out with put and permit, then
 * calls read or write with a name, a record size and a record number counted from 1. It then
 * inspects the bytes through content or std::filesystem. A failure comes back as a RuntimeError,
 * and errorOf turns it into its run-time error number: 75 for a path or file access error, 70
 * where permission is denied.
 */
#include "platform/fake/fake_platform.h"
#include "platform/record_files.h"
#include "platform/runtime_error.h"
#include "tests/ordinary_user.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace platform;
namespace fs = std::filesystem;

class RecordFilesTest : public testing::Test {
protected:
    Bytes content(const fs::path& name) const
    {
        std::ifstream in(folder.path() / name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void put(const fs::path& name, const Bytes& bytes) const
    {
        std::ofstream out(folder.path() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // This sets the permissions to exactly perms, replacing the old ones. An empty name gives the
    // folder itself, which is how the permission tests lock the directory.
    void permit(const fs::path& name, fs::perms perms) const { fs::permissions(folder.path() / name, perms); }
    // The number of the run-time error that the operation raises, or 0.
    static int errorOf(const std::function<void()>& operation)
    {
        // Any exception other than RuntimeError passes on to the test and fails it, rather than
        // reading as 0.
        try {
            operation();
        } catch (const RuntimeError& error) {
            return static_cast<int>(error.number());
        }
        return 0;
    }

    // This is declared before files, so the folder exists when files is built from its path,
    // because members are constructed in declaration order.
    fake::TemporaryFolder folder;
    DirectoryRecordFiles files{folder.path()};
};

TEST_F(RecordFilesTest, ReadingAMissingFileCreatesItEmptyAndGivesZeros)
{
    // The read creates the file but writes nothing into it, so the zeros come from reading past
    // its end.
    EXPECT_EQ(files.read("zarno3.dat", 40, 1), Bytes(40, 0));
    EXPECT_TRUE(fs::exists(folder.path() / "zarno3.dat"));
    EXPECT_TRUE(content("zarno3.dat").empty());
}

TEST_F(RecordFilesTest, WritingAMissingFileCreatesItWithTheRecordAlone)
{
    files.write("zarno4.dat", Bytes(40, 0x22), 1);
    EXPECT_EQ(content("zarno4.dat"), Bytes(40, 0x22));
}

TEST_F(RecordFilesTest, BytesPastTheEndOfAShortFileReadAsZeros)
{
    put("short.dat", {1, 2, 3});
    Bytes expected(40, 0);
    expected[0] = 1;
    expected[1] = 2;
    expected[2] = 3;
    EXPECT_EQ(files.read("short.dat", 40, 1), expected);
    // Records count from 1, so record 2 of size 2 covers bytes 2 and 3. That gives the file's
    // third byte, 3, then a zero for the missing fourth.
    EXPECT_EQ(files.read("short.dat", 2, 2), (Bytes{3, 0}));
}

TEST_F(RecordFilesTest, WritingARecordKeepsTheRestOfTheFile)
{
    Bytes longer(50, 0xEE);
    put("long.dat", longer);

    files.write("long.dat", Bytes(40, 0x11), 1);

    Bytes expected(40, 0x11);
    expected.insert(expected.end(), 10, 0xEE);
    EXPECT_EQ(content("long.dat"), expected);
    // Counting the folder's entries shows the record was changed in the file itself, with no copy
    // or temporary file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no file beside it";
}

// A file far larger than memory would hold: only the record is read and written, and
// the tail keeps its bytes.
TEST_F(RecordFilesTest, AFileOfThreeGibibytesIsReadAndWrittenInPlace)
{
    // At 3 << 30 bytes, the offsets near the end are past what a signed 32-bit offset holds.
    const off_t size = off_t{3} << 30;
    const Bytes tail{0xDE, 0xAD, 0xBE, 0xEF};
    {
        put("huge.dat", Bytes(40, 0x33));
        const int fd = ::open((folder.path() / "huge.dat").c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        // Writing four bytes at the very end makes the bytes between the record and the tail read
        // as zeros. On file systems with holes, those bytes take no disk space.
        ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), size - 4), 4);
        ::close(fd);
    }

    EXPECT_EQ(files.read("huge.dat", 40, 1), Bytes(40, 0x33));
    files.write("huge.dat", Bytes(40, 0x44), 1);

    EXPECT_EQ(fs::file_size(folder.path() / "huge.dat"), static_cast<std::uintmax_t>(size));
    std::ifstream in(folder.path() / "huge.dat", std::ios::binary);
    Bytes head(44);
    in.read(reinterpret_cast<char*>(head.data()), 44);
    Bytes expected(40, 0x44);
    expected.insert(expected.end(), 4, 0); // the hole after the record stays a hole
    EXPECT_EQ(head, expected);
    Bytes end(4);
    in.seekg(size - 4);
    in.read(reinterpret_cast<char*>(end.data()), 4);
    EXPECT_EQ(end, tail);
}

TEST_F(RecordFilesTest, ASymbolicLinkIsFollowedAndStaysALink)
{
    fs::create_directory(folder.path() / "kept");
    put("kept/player.dat", Bytes(40, 7));
    // The link's target is relative, so it resolves against the folder that holds the link.
    fs::create_symlink("kept/player.dat", folder.path() / "zarno1.dat");

    EXPECT_EQ(files.read("zarno1.dat", 40, 1), Bytes(40, 7));
    files.write("zarno1.dat", Bytes(40, 9), 1);

    // A write that replaced the link with a regular file fails here, even if the bytes came out
    // right.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "zarno1.dat"));
    EXPECT_EQ(content("kept/player.dat"), Bytes(40, 9));
}

TEST_F(RecordFilesTest, ADirectoryInTheFilesPlaceIsAPathFileAccessError)
{
    fs::create_directory(folder.path() / "zarno1.dat");
    // Reading and writing both give 75, and neither removes nor replaces the directory.
    EXPECT_EQ(errorOf([this] { files.read("zarno1.dat", 40, 1); }), 75);
    EXPECT_EQ(errorOf([this] { files.write("zarno1.dat", Bytes(40, 1), 1); }), 75);
    EXPECT_TRUE(fs::is_directory(folder.path() / "zarno1.dat"));
}

// Whoever reads the error learns which file it concerns, by the name it was asked by.
TEST_F(RecordFilesTest, AFailureNamesTheFile)
{
    fs::create_directory(folder.path() / "zarno1.dat");
    for (const auto& operation : std::initializer_list<std::function<void()>>{
             [this] { files.read("zarno1.dat", 40, 1); }, [this] { files.write("zarno1.dat", Bytes(40, 1), 1); }}) {
        try {
            operation();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.fileName(), "zarno1.dat");
            EXPECT_EQ(error.line("zarno"), "zarno: zarno1.dat: Run-time error '75': Path/File access error");
        }
    }
}

// What the player may not write is refused when the file is opened, for a read as for a
// write, and the file keeps its bytes and its protection.
TEST_F(RecordFilesTest, AFileThePlayerMayNotWriteIsPermissionDenied)
{
    put("zarno1.dat", Bytes(40, 5));
    // At 0444 nobody, the owner included, may write the file.
    permit("zarno1.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Setting the folder to 0755 lets the ordinary user reach the file but not create or replace
    // anything beside it.
    permit("", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                   | fs::perms::others_exec);

    asOrdinaryUser([this] {
        EXPECT_EQ(errorOf([this] { files.read("zarno1.dat", 40, 1); }), 70);
        EXPECT_EQ(errorOf([this] { files.write("zarno1.dat", Bytes(40, 6), 1); }), 70);
    });

    EXPECT_EQ(content("zarno1.dat"), Bytes(40, 5));
    EXPECT_EQ(fs::status(folder.path() / "zarno1.dat").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A folder the player may not write into: the player's own file is still written.
TEST_F(RecordFilesTest, TheFoldersPermissionsDoNotMatter)
{
    put("zarno1.dat", Bytes(40, 5));
    // This makes the file 0666, writable by anyone, and the folder 0555, so only the folder
    // forbids writing.
    permit("zarno1.dat", fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
    permit("", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                   | fs::perms::others_read | fs::perms::others_exec);

    asOrdinaryUser([this] {
        EXPECT_EQ(errorOf([this] { files.write("zarno1.dat", Bytes(40, 6), 1); }), 0);
        EXPECT_EQ(files.read("zarno1.dat", 40, 1), Bytes(40, 6));
        // zarno2.dat does not exist, so reading it would have to create it in a folder that 0555
        // closes.
        EXPECT_EQ(errorOf([this] { files.read("zarno2.dat", 40, 1); }), 70) << "no new file in such a folder";
    });

    // The owner gets write access to the folder back before the final checks.
    permit("", fs::perms::owner_all);
    EXPECT_EQ(content("zarno1.dat"), Bytes(40, 6));
    EXPECT_FALSE(fs::exists(folder.path() / "zarno2.dat"));
}

} // namespace
