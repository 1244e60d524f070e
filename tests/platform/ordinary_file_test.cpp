/*
 * Tests platform::isOrdinaryFile on a temporary folder. A visible regular file counts, named
 * directly or through a symbolic link to it. A dot-named file, a folder, a dangling link, an
 * absent name and an empty path do not.
 */
#include "platform/ordinary_file.h"

#include "platform/fake/fake_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(OrdinaryFile, IsAVisibleRegularFile)
{
    platform::fake::TemporaryFolder folder;
    const auto at = [&](const char* name) { return (folder.path() / name).string(); };
    std::ofstream(at("TOOL.EXE")) << "x";
    std::ofstream(at(".TOOL.EXE")) << "x";
    std::filesystem::create_directory(at("FOLDER.EXE"));
    std::filesystem::create_symlink(at("TOOL.EXE"), at("LINK.EXE"));
    // This link names a target that was never made, so following it finds nothing.
    std::filesystem::create_symlink(at("MISSING"), at("DANGLING.EXE"));

    EXPECT_TRUE(platform::isOrdinaryFile(at("TOOL.EXE")));
    EXPECT_TRUE(platform::isOrdinaryFile(at("LINK.EXE")));
    EXPECT_FALSE(platform::isOrdinaryFile(at(".TOOL.EXE"))) << "hidden";
    EXPECT_FALSE(platform::isOrdinaryFile(at("FOLDER.EXE")));
    EXPECT_FALSE(platform::isOrdinaryFile(at("DANGLING.EXE")));
    EXPECT_FALSE(platform::isOrdinaryFile(at("ABSENT.EXE")));
    EXPECT_FALSE(platform::isOrdinaryFile(""));
}
