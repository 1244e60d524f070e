#pragma once

#include "machine/player_record.h"
#include "platform/services.h"

#include <cstdint>
#include <string>

namespace machine {

// The program's module-wide values: the current player's working values, shared by
// every window, and the buffers through which player files and display modes pass.
struct WorkingValues {
    std::string playername;
    std::int32_t gamesplayed = 0;
    std::int32_t bank = 0;
    std::int32_t totalwon = 0;
    std::int32_t totalwagered = 0;
    std::int32_t totalinvested = 0;
    std::int16_t speed = 0;        // 1, 2, 4, 8 or 10; 1 the fastest
    std::int16_t wincounteron = 0; // 1 = on
    std::string playerfile;        // the current player's file
    std::int32_t tunesecs = 0;     // the last win tune's length in whole seconds

    playerrec rec;                  // the buffer a player file is read or written through
    std::int32_t screendpi = 0;     // the screen's dots per inch, read at start-up
    platform::DisplayMode devmode;  // the display-mode record of the last enumeration
};

} // namespace machine
