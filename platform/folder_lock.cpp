#include "platform/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

bool FolderLock::claim()
{
    if (held_.fd() >= 0)
        return true;
    Descriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd() < 0)
        return true;
    int result = 0;
    do
        result = ::flock(folder.fd(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        held_ = std::move(folder);
        return true;
    }
    return errno != EWOULDBLOCK;
}

} // namespace platform
