#include "platform/folder_lock.h"

#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Where the lock file of a folder that cannot be opened for reading may go: first in
// the folder itself, which a folder the player may write and search lets the program
// make by name; else, for a folder that takes no new file (one that may only be
// searched), in /tmp, named after the folder's device and inode, which `stat` tells
// with search permission on the parent alone. No place depends on the environment, so
// every copy run with the same rights on the folder meets the same file, by whatever
// path it names the folder and however it was started.
std::vector<std::filesystem::path> lockFilePlaces(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> places{folder / "zarno.lock"};
    struct stat found {};
    if (::stat(folder.c_str(), &found) == 0 && S_ISDIR(found.st_mode))
        places.push_back(std::filesystem::path("/tmp")
            / ("zarno-folder-" + std::to_string(found.st_dev) + "-" + std::to_string(found.st_ino) + ".lock"));
    return places;
}

// Another user may have made the lock file's name first (in a folder others may
// write, or in /tmp), so only a regular file of ours is used: a link is not followed,
// and anything else found there (a pipe, another user's file) is left alone, so no one
// can make this program create or lock a file of their choosing, or hold its lock. The
// answer is -1 where no file of ours can be had.
Descriptor openLockFileFor(const std::filesystem::path& folder)
{
    for (const std::filesystem::path& place : lockFilePlaces(folder)) {
        // O_NONBLOCK: opening a pipe planted at the name must not wait for a writer.
        Descriptor file(::open(place.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
        if (file.fd() < 0) {
            if (errno == ELOOP) // a link at the name
                return Descriptor(-1);
            continue; // a place that takes no file of ours
        }
        struct stat opened {};
        if (::fstat(file.fd(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid())
            return Descriptor(-1);
        return file;
    }
    return Descriptor(-1);
}

} // namespace

bool FolderLock::claim()
{
    if (held_.fd() >= 0)
        return true;
    Descriptor lock(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.fd() < 0)
        lock = openLockFileFor(folder_);
    // Nothing to lock (no such folder, no lock file to be had): the program plays on
    // unlocked rather than be kept from playing, as it did before it took locks. A
    // false answer would tell the player that a copy runs where none does, and would
    // let anyone who plants a file in /tmp keep the player out of their own folder.
    if (lock.fd() < 0)
        return true;
    int result = 0;
    do
        result = ::flock(lock.fd(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        held_ = std::move(lock);
        return true;
    }
    return errno != EWOULDBLOCK;
}

} // namespace platform
