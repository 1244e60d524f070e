#pragma once

namespace windows {

// The application's title: the title of its own notices and part of window captions.
inline constexpr const char* ApplicationTitle = "vori_zarno";

} // namespace windows
