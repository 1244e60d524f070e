/*
 * Tells whether a path names an existing regular file whose name does not begin with a dot.
 */
#include "platform/ordinary_file.h"

#include <filesystem>

namespace platform {

bool isOrdinaryFile(const std::string& path)
{
    const std::filesystem::path p(path);
    std::error_code error;
    return !p.filename().string().starts_with('.') && std::filesystem::is_regular_file(p, error);
}

} // namespace platform
