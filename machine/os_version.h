#pragma once

#include <string>

namespace platform {
class Display;
}

namespace machine {

// The name of the Windows version that the platform's version record describes
// ("Windows XP Professional", "Windows 98 SE" ...), or "" when the record cannot be
// read or names no version the machine knows. Start-up places the highlight cells by it.
std::string GetOSVer(platform::Display& display);

} // namespace machine
