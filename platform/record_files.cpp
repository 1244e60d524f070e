#include "platform/record_files.h"

#include "platform/runtime_error.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace platform {

namespace {

ErrorNumber errorOf(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS: return ErrorNumber::PermissionDenied;
    case ENOSPC: return ErrorNumber::DiskFull;
    case ENOENT:
    case ENOTDIR:
    case EISDIR: return ErrorNumber::PathFileAccessError;
    default: return ErrorNumber::DeviceIoError;
    }
}

// The file's whole content; a missing file is created empty, as opening it for random
// access does.
Bytes readAll(const std::filesystem::path& path)
{
    errno = 0;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in && errno == ENOENT) {
        std::FILE* created = std::fopen(path.c_str(), "wb");
        if (!created)
            throw RuntimeError(errorOf(errno));
        std::fclose(created);
        return {};
    }
    if (!in)
        throw RuntimeError(errorOf(errno));
    Bytes content;
    std::uint8_t buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        content.insert(content.end(), buffer, buffer + got);
    const bool failed = std::ferror(in) != 0;
    const int readErrno = errno;
    std::fclose(in);
    if (failed)
        throw RuntimeError(errorOf(readErrno));
    return content;
}

std::size_t offsetOf(std::size_t length, std::int32_t number)
{
    if (number < 1 || length == 0)
        throw RuntimeError(ErrorNumber::BadRecordLength);
    return length * static_cast<std::size_t>(number - 1);
}

} // namespace

DirectoryRecordFiles::DirectoryRecordFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path DirectoryRecordFiles::pathOf(const std::string& fileName) const
{
    return folder_ / fileName;
}

Bytes DirectoryRecordFiles::read(const std::string& fileName, std::size_t length, std::int32_t number)
{
    const std::size_t offset = offsetOf(length, number);
    const Bytes content = readAll(pathOf(fileName));
    Bytes record(length, 0);
    for (std::size_t i = 0; i < length && offset + i < content.size(); ++i)
        record[i] = content[offset + i];
    return record;
}

void DirectoryRecordFiles::write(const std::string& fileName, const Bytes& record, std::int32_t number)
{
    const std::filesystem::path path = pathOf(fileName);
    Bytes content = readAll(path);
    const std::size_t offset = offsetOf(record.size(), number);
    if (content.size() < offset + record.size())
        content.resize(offset + record.size(), 0);
    std::copy(record.begin(), record.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));

    std::filesystem::path temporary = path;
    temporary += ".new";
    errno = 0;
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        throw RuntimeError(errorOf(errno));
    // Written through to the disk before the rename, so that the old record is replaced
    // only by a complete new one.
    const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size()
        && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::remove(temporary.c_str());
        throw RuntimeError(errorOf(written ? errno : writeErrno));
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) {
        std::remove(temporary.c_str());
        throw RuntimeError(errorOf(renamed.value()));
    }
}

} // namespace platform
