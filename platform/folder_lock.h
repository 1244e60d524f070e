#pragma once

#include "platform/descriptor.h"

#include <filesystem>
#include <utility>

namespace platform {

// One running program's claim on a folder: an advisory lock (flock) on the folder
// itself, so that no file is made for it and a folder the player may not write works
// as well. A folder the player may not read cannot be opened for that lock: its lock
// goes instead on a file of the player's own (mode 0600), `zarno.lock` in the folder
// itself where the folder may be written and searched, else (a folder that may only be
// searched) in /tmp, named after the folder's device and inode. Its place depends on
// the folder and the player's rights on it, never on the environment, so every copy run
// with the same rights that cannot open the folder meets that same file. The kernel drops the lock with the
// process, however it ends (kill -9 included). The descriptor is closed on exec, so
// that a program started from this one does not hold the lock on after this one has
// ended.
class FolderLock {
public:
    explicit FolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Takes the folder's lock, or keeps it when taken already, and answers true; false
    // when another holds it. Where no lock can be had at all (no such folder, no lock
    // file to be made, a link or another's file at its name, a file system without
    // locks) the answer is true: there is nothing to hold, and the program goes on as
    // it would without a lock.
    bool claim();

private:
    std::filesystem::path folder_;
    Descriptor held_{-1};
};

} // namespace platform
