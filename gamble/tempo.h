#pragma once

#include <cstdint>

// The tempo of the gamble, in ms: the pauses of the ball's run and after a loss, which
// the ball's run (gamble.cpp) takes from the colour pressed (bet_colours.h). The ball
// slows down lap by lap and, on its last lap, place by place; RED runs more laps at a
// quicker pace than BLACK.
namespace gamble::tempo {

// Each place of full lap n holds the ball n times this long.
constexpr std::int32_t RedFullLapStep = 4;
constexpr std::int32_t BlackFullLapStep = 8;
// The k-th place of the last lap holds it k times this long.
constexpr std::int32_t RedLastLapStep = 10;
constexpr std::int32_t BlackLastLapStep = 20;
// The losing sound plays this long before the panel closes.
constexpr std::int32_t RedLossWait = 1500;
constexpr std::int32_t BlackLossWait = 1000;

} // namespace gamble::tempo
