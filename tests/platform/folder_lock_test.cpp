#include "platform/fake/fake_platform.h"
#include "platform/folder_lock.h"
#include "tests/ordinary_user.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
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

// The user "nobody" plays the player where the tests run as root (see asOrdinaryUser).
uid_t playerId()
{
    return ::geteuid() == 0 ? 65534 : ::geteuid();
}

void handToPlayer(const fs::path& path)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0) << path;
    }
}

const fs::perms WriteAndSearchOnly[] = {
    fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write | fs::perms::group_exec
        | fs::perms::others_write | fs::perms::others_exec, // 0333
    fs::perms::owner_write | fs::perms::owner_exec,         // 0300
};

// A game folder of the player's that the player may write and search but not read, so
// that the folder itself cannot be opened for its lock, and a runtime folder of the
// player's own in XDG_RUNTIME_DIR for the lock file that stands in.
class UnreadableFolder : public testing::Test {
protected:
    UnreadableFolder()
    {
        handToPlayer(folder.path());
        handToPlayer(runtime.path());
        fs::permissions(folder.path(), WriteAndSearchOnly[0]);
        if (const char* set = std::getenv("XDG_RUNTIME_DIR"))
            runtimeBefore_ = set;
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    }
    ~UnreadableFolder() override
    {
        if (runtimeBefore_)
            ::setenv("XDG_RUNTIME_DIR", runtimeBefore_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        fs::permissions(folder.path(), fs::perms::owner_all);
        fs::permissions(runtime.path(), fs::perms::owner_all);
    }

    std::vector<fs::path> runtimeFiles() const
    {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(runtime.path()))
            files.push_back(entry.path());
        return files;
    }

    // Two copies in the folder: the second is refused while the first holds its claim.
    void expectOneCopyAtATime() const
    {
        asOrdinaryUser([&] {
            std::optional<FolderLock> first(std::in_place, folder.path());
            FolderLock second(folder.path());
            EXPECT_TRUE(first->claim());
            EXPECT_FALSE(second.claim());
            first.reset();
            EXPECT_TRUE(second.claim());
        });
    }

    // The lock file's name, learnt from a first claim that made it.
    fs::path lockFileName()
    {
        asOrdinaryUser([&] { EXPECT_TRUE(FolderLock(folder.path()).claim()); });
        const std::vector<fs::path> files = runtimeFiles();
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front().filename();
    }

    static void expectAPlayersLockFile(const fs::path& file)
    {
        struct stat found {};
        ASSERT_EQ(::lstat(file.c_str(), &found), 0) << file;
        EXPECT_TRUE(S_ISREG(found.st_mode));
        EXPECT_EQ(found.st_mode & 07777, 0600u);
        EXPECT_EQ(found.st_uid, playerId());
    }

    platform::fake::TemporaryFolder folder;
    platform::fake::TemporaryFolder runtime;

private:
    std::optional<std::string> runtimeBefore_;
};

// A folder that may be written but not read is still one copy's alone: its lock is on
// one file in the runtime folder, which only the player may open.
TEST_F(UnreadableFolder, IsClaimedThroughALockFileOfThePlayersOwn)
{
    for (const fs::perms mode : WriteAndSearchOnly) {
        SCOPED_TRACE(static_cast<int>(mode));
        fs::permissions(folder.path(), mode);
        expectOneCopyAtATime();
        const std::vector<fs::path> files = runtimeFiles();
        ASSERT_EQ(files.size(), 1u) << "both copies meet the same file";
        expectAPlayersLockFile(files.front());
    }
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folder.path())) << "the folder itself gets no file";
}

// Without a runtime folder to put it in, the lock file goes to /tmp, under the same name.
TEST_F(UnreadableFolder, HasItsLockFileInTmpWhereTheRuntimeFolderTakesNone)
{
    const fs::path name = lockFileName();
    ASSERT_FALSE(name.empty());
    fs::remove(runtime.path() / name);
    const fs::path inTmp = fs::path("/tmp") / name;
    const fs::path missing = runtime.path() / "gone";
    const struct {
        const char* what;
        const char* runtime; // nullptr: unset
        fs::perms mode;      // of the runtime folder
    } cases[] = {
        {"unset", nullptr, fs::perms::owner_all},
        {"no such folder", missing.c_str(), fs::perms::owner_all},
        {"a folder the player may not write", runtime.path().c_str(), fs::perms::owner_read | fs::perms::owner_exec},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.runtime)
            ::setenv("XDG_RUNTIME_DIR", c.runtime, 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        fs::permissions(runtime.path(), c.mode);
        expectOneCopyAtATime();
        expectAPlayersLockFile(inTmp);
        fs::remove(inTmp);
    }
}

// In /tmp another user may make the lock file's name first (planted here in the runtime
// folder, which the claim tries first). Only a regular file of the player's is used: no
// link is followed and nothing else is locked, and the claim, with nothing to hold,
// answers true, as where no lock can be had at all. Refusing to play instead would let
// anyone who plants a name keep the player out of their own folder, with a notice of a
// copy that does not run.
TEST_F(UnreadableFolder, TakesNoLockThroughALinkOrAFileThatIsNotThePlayers)
{
    const fs::path name = lockFileName();
    ASSERT_FALSE(name.empty());
    const fs::path lockFile = runtime.path() / name;
    const fs::path target = runtime.path() / "target";
    const struct {
        const char* what;
        void (*plant)(const fs::path& at, const fs::path& target);
        bool rootOnly; // another user's file needs another user to make it
    } cases[] = {
        {"a link", [](const fs::path& at, const fs::path& to) { fs::create_symlink(to, at); }, false},
        {"a pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0); }, false},
        {"another user's file",
         [](const fs::path& at, const fs::path&) {
             std::ofstream(at) << "theirs";
             fs::permissions(at, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                                     | fs::perms::others_read);
         },
         true},
    };
    for (const auto& c : cases) {
        if (c.rootOnly && ::geteuid() != 0)
            continue;
        SCOPED_TRACE(c.what);
        fs::remove(lockFile);
        fs::remove(target);
        c.plant(lockFile, target);
        const fs::file_status planted = fs::symlink_status(lockFile);

        asOrdinaryUser([&] {
            FolderLock first(folder.path());
            FolderLock second(folder.path());
            EXPECT_TRUE(first.claim());
            EXPECT_TRUE(second.claim()) << "no lock held: both copies play";
        });

        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the link's target is not made";
        EXPECT_EQ(fs::symlink_status(lockFile).type(), planted.type());
        EXPECT_EQ(fs::symlink_status(lockFile).permissions(), planted.permissions());
    }
}

} // namespace
