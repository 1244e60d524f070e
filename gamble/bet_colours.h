#pragma once

#include "gamble/tempo.h"

#include <algorithm>
#include <array>
#include <cstdint>

// RED and BLACK run the same ball; they differ only in the values of this table.
namespace gamble {

// The ball's places round the wheel, clockwise from the top, 22.5 degrees apart: an odd
// place lies on the border of two sectors, an even one in the middle of a sector.
constexpr int BallPlaces = 16;

struct BetColour {
    int fullLaps;                  // laps run before the last one
    std::int32_t fullLapStep;      // times the lap's number: the pause at each place
    std::int32_t lastLapStep;      // times the place's number: the pause on the last lap
    std::array<std::int16_t, 4> winningPlaces;
    int winSound;
    std::int32_t lossWait;         // after the losing sound, before the panel closes
    const char* lossCaption;       // the WIN display after a loss

    constexpr bool winsOn(std::int16_t place) const
    {
        return std::find(winningPlaces.begin(), winningPlaces.end(), place) != winningPlaces.end();
    }
};

constexpr BetColour Red{10, tempo::RedFullLapStep, tempo::RedLastLapStep, {4, 8, 12, 16}, 110, tempo::RedLossWait,
                        "No Win"};
// As the game's rules ask, a loss on BLACK shows " No Win" with a leading blank.
constexpr BetColour Black{5, tempo::BlackFullLapStep, tempo::BlackLastLapStep, {2, 6, 10, 14}, 111,
                          tempo::BlackLossWait, " No Win"};

// The place the ball comes to rest on for a draw r in [0, 1): one of the sixteen evenly,
// an odd one moved on to the middle of its sector.
constexpr std::int16_t restingPlace(float r)
{
    const auto drawn = static_cast<std::int16_t>(static_cast<int>(r * BallPlaces) + 1);
    return drawn % 2 == 1 ? static_cast<std::int16_t>(drawn + 1) : drawn;
}

} // namespace gamble
