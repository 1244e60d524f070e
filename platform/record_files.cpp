#include "platform/record_files.h"

#include "platform/descriptor.h"
#include "platform/runtime_error.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

ErrorNumber errorOf(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS: return ErrorNumber::PermissionDenied;
    case ENOSPC:
    case EDQUOT: return ErrorNumber::DiskFull;
    case ENOENT:
    case ENOTDIR:
    case EISDIR: return ErrorNumber::PathFileAccessError;
    default: return ErrorNumber::DeviceIoError;
    }
}

off_t offsetOf(std::size_t length, std::int32_t number)
{
    if (number < 1 || length == 0)
        throw RuntimeError(ErrorNumber::BadRecordLength);
    return static_cast<off_t>(length) * (number - 1);
}

// A file opened for random access: for reading and writing, a missing one created
// empty, a symbolic link followed to its file. It is closed when the operation ends,
// whatever happens; a failure to close is an error of the operation.
class RandomAccessFile {
public:
    RandomAccessFile(const std::filesystem::path& path, std::string name)
        : name_(std::move(name)), file_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        if (file_.fd() < 0)
            fail(errorOf(errno));
    }

    int fd() const { return file_.fd(); }

    void close()
    {
        if (file_.close() != 0 && errno != EINTR)
            fail(errorOf(errno));
    }

    [[noreturn]] void fail(ErrorNumber number) const { throw RuntimeError(number).concerning(name_); }

private:
    std::string name_;
    Descriptor file_;
};

} // namespace

DirectoryRecordFiles::DirectoryRecordFiles(std::filesystem::path folder) : folder_(std::move(folder)), lock_(folder_) {}

std::filesystem::path DirectoryRecordFiles::pathOf(const std::string& fileName) const
{
    return folder_ / fileName;
}

// Only the record's own bytes are read; what lies past the end of the file reads as zeros.
Bytes DirectoryRecordFiles::read(const std::string& fileName, std::size_t length, std::int32_t number)
{
    const off_t offset = offsetOf(length, number);
    RandomAccessFile file(pathOf(fileName), fileName);
    Bytes record(length, 0);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(file.fd(), record.data() + got, length - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            file.fail(errorOf(errno));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    file.close();
    return record;
}

// The record is written in place with one write and made durable before the file is
// closed. A 40-byte record at the start of a file lies within one disk sector, so a crash
// leaves either the old record or the new one; the rest of the file is not touched.
void DirectoryRecordFiles::write(const std::string& fileName, const Bytes& record, std::int32_t number)
{
    const off_t offset = offsetOf(record.size(), number);
    RandomAccessFile file(pathOf(fileName), fileName);
    ssize_t written = -1;
    do
        written = ::pwrite(file.fd(), record.data(), record.size(), offset);
    while (written < 0 && errno == EINTR);
    if (written < 0)
        file.fail(errorOf(errno));
    if (static_cast<std::size_t>(written) != record.size())
        file.fail(ErrorNumber::DiskFull);
    if (::fsync(file.fd()) != 0)
        file.fail(errorOf(errno));
    file.close();
}

} // namespace platform
