#include "platform/fake/fake_platform.h"
#include "platform/folder_lock.h"
#include "tests/ordinary_user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::FolderLock;
namespace fs = std::filesystem;

// Two objects stand for two running copies: a lock taken by one open of the folder
// refuses every other open, in this process as in another.
TEST(FolderLock, ASecondClaimIsRefusedUntilTheFirstHolderIsGone)
{
    platform::fake::TemporaryFolder folder;
    std::optional<FolderLock> first(std::in_place, folder.path());
    FolderLock second(folder.path());

    EXPECT_TRUE(first->claim());
    EXPECT_TRUE(first->claim()) << "a holder keeps its claim";
    EXPECT_FALSE(second.claim());

    first.reset();
    EXPECT_TRUE(second.claim());
    EXPECT_TRUE(fs::is_empty(folder.path())) << "the lock makes no file";
}

// A folder the player may not write into can still be claimed.
TEST(FolderLock, AReadOnlyFolderIsClaimedAlike)
{
    platform::fake::TemporaryFolder folder;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                        | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    asOrdinaryUser([&] {
        FolderLock first(folder.path());
        FolderLock second(folder.path());
        EXPECT_TRUE(first.claim());
        EXPECT_FALSE(second.claim());
    });

    fs::permissions(folder.path(), fs::perms::owner_all);
}

// Where no lock can be had at all, the program goes on as without one.
TEST(FolderLock, AFolderThatCannotBeOpenedIsNoHindrance)
{
    platform::fake::TemporaryFolder folder;
    EXPECT_TRUE(FolderLock(folder.path() / "gone").claim());
}

// A program started by the holder (the About window's system information tool) may
// outlive it; it must not hold the lock on, or no copy could start again.
TEST(FolderLock, AProgramTheHolderStartsDoesNotKeepTheLock)
{
    platform::fake::TemporaryFolder folder;
    std::optional<FolderLock> holder(std::in_place, folder.path());
    ASSERT_TRUE(holder->claim());

    // `cat` lives until its input closes: it stands for a program still running.
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    char cat[] = "cat";
    char* arguments[] = {cat, nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawnp(&child, "cat", &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);

    holder.reset();
    EXPECT_TRUE(FolderLock(folder.path()).claim());

    ::close(input[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
}

} // namespace
