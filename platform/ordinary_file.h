#pragma once

#include <string>

namespace platform {

// True when `path` names a file that exists and is neither hidden nor a system file.
// On this platform that is a regular file (or a link to one) whose name does not begin
// with a dot, the mark of a hidden file; there are no system files.
bool isOrdinaryFile(const std::string& path);

} // namespace platform
