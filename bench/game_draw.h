#pragma once

#include "platform/services.h"
#include "reels/reel_strips.h"

#include <array>

namespace bench {

// Reel 1 shows its substitute at stops 19..21; reel 2 then stops evenly among 3..22,
// the stops that do not show reel 2's substitute.
constexpr bool reel1ShowsSubstitute(int stop) { return stop >= 19 && stop <= 21; }
constexpr int FirstStopBesideReel2Substitute = 3;
constexpr int StopsBesideReel2Substitute = 20;

// Five stops (index 1..5) drawn as a game draws them: one draw per reel, each stop
// int(r x 22) + 1, reel 2's int(r x 20) + 3 when reel 1 shows its substitute.
inline std::array<int, reels::ReelCount + 1> drawStops(platform::RandomSource& random)
{
    std::array<int, reels::ReelCount + 1> stops{};
    for (int reel = 1; reel <= reels::ReelCount; ++reel) {
        const float r = random.draw();
        stops[static_cast<std::size_t>(reel)] =
            reel == 2 && reel1ShowsSubstitute(stops[1])
                ? static_cast<int>(r * StopsBesideReel2Substitute) + FirstStopBesideReel2Substitute
                : static_cast<int>(r * reels::StopCount) + 1;
    }
    return stops;
}

} // namespace bench
