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

// A copy's XDG_RUNTIME_DIR as its environment gives it; nullptr: unset.
using Environment = const char*;

void startWith(Environment runtime)
{
    if (runtime)
        ::setenv("XDG_RUNTIME_DIR", runtime, 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

// The modes of a folder of the player's that cannot be opened for reading, so that the
// folder itself cannot be opened for its lock.
const struct UnreadableMode {
    const char* what;
    fs::perms mode;
    bool takesAFile; // may be written: the lock file is made in the folder itself
} UnreadableModes[] = {
    {"0333",
     fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write | fs::perms::group_exec
         | fs::perms::others_write | fs::perms::others_exec,
     true},
    {"0300", fs::perms::owner_write | fs::perms::owner_exec, true},
    {"0111", fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, false},
    {"0100", fs::perms::owner_exec, false},
};

// The fixed place of the lock file of a folder that takes none: /tmp, named after the
// folder's device and inode.
fs::path tmpLockFileOf(const fs::path& folder)
{
    struct stat found {};
    EXPECT_EQ(::stat(folder.c_str(), &found), 0) << folder;
    return fs::path("/tmp")
        / ("zarno-folder-" + std::to_string(found.st_dev) + "-" + std::to_string(found.st_ino) + ".lock");
}

// A game folder of the player's, unreadable (0333 to begin with), and two runtime
// folders of the player's own, such as two sessions give, for copies whose environments
// differ.
class UnreadableFolder : public testing::Test {
protected:
    UnreadableFolder()
    {
        handToPlayer(folder.path());
        handToPlayer(runtime.path());
        handToPlayer(otherRuntime.path());
        fs::permissions(folder.path(), UnreadableModes[0].mode);
        if (const char* set = std::getenv("XDG_RUNTIME_DIR"))
            runtimeBefore_ = set;
    }
    ~UnreadableFolder() override
    {
        startWith(runtimeBefore_ ? runtimeBefore_->c_str() : nullptr);
        removeLockFiles();
    }

    fs::path inFolder() const { return folder.path() / "zarno.lock"; }

    // Opens the folder to its owner again, without either lock file, for a fresh start.
    void removeLockFiles() const
    {
        fs::permissions(folder.path(), fs::perms::owner_all);
        fs::remove(inFolder());
        fs::remove(inTmp);
    }

    void makeUnreadable(const UnreadableMode& mode) const
    {
        removeLockFiles();
        fs::permissions(folder.path(), mode.mode);
    }

    // Two copies in the folder, each started with its own environment: the second is
    // refused while the first holds its claim, and claims once the first is gone.
    void expectOneCopyAtATime(Environment first = nullptr, Environment second = nullptr) const
    {
        asOrdinaryUser([&] {
            startWith(first);
            std::optional<FolderLock> one(std::in_place, folder.path());
            EXPECT_TRUE(one->claim());
            startWith(second);
            FolderLock other(folder.path());
            EXPECT_FALSE(other.claim());
            one.reset();
            EXPECT_TRUE(other.claim());
        });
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
    platform::fake::TemporaryFolder otherRuntime;
    const fs::path inTmp = tmpLockFileOf(folder.path());

private:
    std::optional<std::string> runtimeBefore_;
};

// Copies of one player may start with different environments (one from a desktop
// session, one from a console without a runtime folder): they meet one lock all the
// same, for its place depends on the folder alone.
TEST_F(UnreadableFolder, IsOneCopysAloneWhateverEachCopysEnvironment)
{
    const struct {
        const char* what;
        Environment first;
        Environment second;
    } environments[] = {
        {"set, then unset", runtime.path().c_str(), nullptr},
        {"unset, then set", nullptr, runtime.path().c_str()},
        {"two runtime folders", runtime.path().c_str(), otherRuntime.path().c_str()},
    };
    for (const UnreadableMode& mode : UnreadableModes) {
        SCOPED_TRACE(mode.what);
        makeUnreadable(mode);
        for (const auto& e : environments) {
            SCOPED_TRACE(e.what);
            expectOneCopyAtATime(e.first, e.second);
        }
    }
}

// The lock is on a file of the player's own, 0600: `zarno.lock` in the folder itself,
// which a folder that may be written lets the program make by name; /tmp holds it only
// for a folder that may be searched alone.
TEST_F(UnreadableFolder, LocksAFileOfThePlayersInTheFolderOrElseInTmp)
{
    for (const UnreadableMode& mode : UnreadableModes) {
        SCOPED_TRACE(mode.what);
        makeUnreadable(mode);
        expectOneCopyAtATime();
        const fs::path used = mode.takesAFile ? inFolder() : inTmp;
        const fs::path unused = mode.takesAFile ? inTmp : inFolder();
        expectAPlayersLockFile(used);
        EXPECT_FALSE(fs::exists(fs::symlink_status(unused))) << unused;
    }
}

// Others may write into a folder of mode 0333, and so make the lock file's name first.
// Only a regular file of the player's is used: no link is followed and nothing else is
// locked, and the claim, with nothing to hold, answers true, as where no lock can be had
// at all. Refusing to play instead would let anyone who plants a name keep the player
// out of their own folder, with a notice of a copy that does not run.
TEST_F(UnreadableFolder, TakesNoLockThroughALinkOrAFileThatIsNotThePlayers)
{
    const fs::path target = folder.path() / "target";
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
        makeUnreadable(UnreadableModes[0]);
        fs::remove(target);
        c.plant(inFolder(), target);
        const fs::file_status planted = fs::symlink_status(inFolder());

        asOrdinaryUser([&] {
            FolderLock first(folder.path());
            FolderLock second(folder.path());
            EXPECT_TRUE(first.claim());
            EXPECT_TRUE(second.claim()) << "no lock held: both copies play";
        });

        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the link's target is not made";
        EXPECT_EQ(fs::symlink_status(inFolder()).type(), planted.type());
        EXPECT_EQ(fs::symlink_status(inFolder()).permissions(), planted.permissions());
    }
}

} // namespace
