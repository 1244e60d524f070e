#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The whole content of a regular file (or a link to one) of at most `limit` bytes, or
// nothing for anything else: no file, a folder, a pipe, a device, a longer file, a read
// error. Reading never waits for a writer and never takes more than `limit` + 1 bytes,
// whatever lies at the path or comes to lie there while it is read.
std::optional<std::string> modestFileContent(const std::filesystem::path& path, std::size_t limit);

} // namespace platform
