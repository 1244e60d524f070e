#pragma once

#include <cstdint>

// The tempo of the machine: every pause of the game's animations, in ms, in one place.
namespace reels::tempo {

// The reel scroll pauses `speed` ms longer on slower reel speeds.
constexpr std::int32_t allReelsRun(std::int16_t speed) { return speed + 4; }
// Phase 2..5: the next reel runs to its stop while the reel before settles.
constexpr std::int32_t reelRunsIn(std::int16_t speed, int phase) { return speed + 2 * phase + 2; }
constexpr std::int32_t lastReelSettles(std::int16_t speed) { return speed + 14; }

// The free games are announced with their sound before the win tune.
constexpr std::int32_t FeatureAnnounced = 2000;
// TAKE WIN shows the feature's total this long before the next free game.
constexpr std::int32_t TakeWinWait = 1000;

} // namespace reels::tempo
