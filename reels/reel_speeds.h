#pragma once

#include "platform/controls/control.h"

#include <array>
#include <cstdint>

// The reel speeds a player can choose: the code kept in the player's record, which the
// reel scroll also takes as extra ms of every pause, and the scroll's step at that code.
namespace reels {

struct ReelSpeed {
    std::int16_t code;
    platform::Twips step; // twips per tick of the reel scroll
};

// By speed button, fastest first.
constexpr std::array<ReelSpeed, 5> ReelSpeeds{{{1, 400}, {2, 350}, {4, 300}, {8, 250}, {10, 200}}};
constexpr std::int16_t FastestSpeed = ReelSpeeds[0].code;

// The speed of a code, or none for a code outside the set.
constexpr const ReelSpeed* reelSpeedOf(std::int16_t code)
{
    for (const ReelSpeed& speed : ReelSpeeds)
        if (speed.code == code)
            return &speed;
    return nullptr;
}

// As the game's rules ask, a speed outside the set (a damaged record, or 0 from a slot that
// never stored one) runs at the step of the fastest, so that the scroll still ends.
constexpr platform::Twips reelstep(std::int16_t code)
{
    const ReelSpeed* speed = reelSpeedOf(code);
    return speed ? speed->step : ReelSpeeds[0].step;
}

} // namespace reels
