/*
 * Builds the About window's version text from the three program version numbers, joined by dots.
 */
#include "windows/version_line.h"

#include "windows/program_version.h"

namespace windows {

std::string versionLine()
{
    using namespace program_version;
    return "Version " + std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revision);
}

} // namespace windows
