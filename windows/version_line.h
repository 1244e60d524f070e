#pragma once

#include <string>

namespace windows {

// "Version " and the program's major version, minor version and revision, as the About
// window shows them: "Version 3.0.0".
std::string versionLine();

} // namespace windows
