#include "platform/modest_file.h"

#include "platform/descriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

std::optional<std::string> modestFileContent(const std::filesystem::path& path, std::size_t limit)
{
    // The open itself must not wait (a pipe without a writer) nor make a terminal ours;
    // what was opened is then asked what it is, so that nothing can be swapped in between.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // One byte more than the limit tells a longer file, even one that grows while it is read.
    std::string content(limit + 1, '\0');
    std::size_t got = 0;
    while (got < content.size()) {
        const ssize_t n = ::read(file.fd(), content.data() + got, content.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit)
        return std::nullopt;
    content.resize(got);
    return content;
}

} // namespace platform
