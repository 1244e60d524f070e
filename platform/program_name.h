#pragma once

namespace platform {

// The program's name: the title of the runtime's own message boxes, the name its
// messages on stderr go by, and its folder in the user's configuration folder.
inline constexpr const char* ProgramName = "zarno";

} // namespace platform
