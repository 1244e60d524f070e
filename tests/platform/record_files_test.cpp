#include "platform/fake/fake_platform.h"
#include "platform/record_files.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace platform;

class RecordFilesTest : public testing::Test {
protected:
    Bytes content(const std::string& name) const
    {
        std::ifstream in(folder.path() / name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void put(const std::string& name, const Bytes& bytes) const
    {
        std::ofstream out(folder.path() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fake::TemporaryFolder folder;
    DirectoryRecordFiles files{folder.path()};
};

TEST_F(RecordFilesTest, ReadingAMissingFileCreatesItEmptyAndGivesZeros)
{
    EXPECT_EQ(files.read("zarno3.dat", 40, 1), Bytes(40, 0));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "zarno3.dat"));
    EXPECT_TRUE(content("zarno3.dat").empty());
}

TEST_F(RecordFilesTest, BytesPastTheEndOfAShortFileReadAsZeros)
{
    put("short.dat", {1, 2, 3});
    Bytes expected(40, 0);
    expected[0] = 1;
    expected[1] = 2;
    expected[2] = 3;
    EXPECT_EQ(files.read("short.dat", 40, 1), expected);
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
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "long.dat.new"));
}

TEST_F(RecordFilesTest, FailuresAreRunTimeErrorsAndLeaveTheFileAlone)
{
    put("kept.dat", Bytes(40, 7));
    std::filesystem::create_directory(folder.path() / "kept.dat.new");
    EXPECT_THROW(files.write("kept.dat", Bytes(40, 1), 1), RuntimeError);
    EXPECT_EQ(content("kept.dat"), Bytes(40, 7));

    std::filesystem::create_directory(folder.path() / "folder.dat");
    EXPECT_THROW(files.read("folder.dat", 40, 1), RuntimeError);
}

} // namespace
