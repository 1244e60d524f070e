#pragma once

#include <cstdint>

// The tempo of the reels and the free games, in ms: the pauses of the reel scroll and of
// the free games, and the free games' timer as the window creates it. The win
// presentation's tempo is in presentation/tempo.h, the gamble's in gamble/tempo.h.
namespace reels::tempo {

// The reel scroll (reel_scroll.cpp) pauses after every move of the strips: the reel-speed
// code in ms, 1 the fastest, and a few ms more in each later phase. Phase 1: all five
// reels run.
constexpr std::int32_t allReelsRun(std::int16_t speed) { return speed + 4; }
// Phases 2..5: the phase's reel runs to its stop while the reel before it settles.
constexpr std::int32_t reelRunsIn(std::int16_t speed, int phase) { return speed + 2 * phase + 2; }
// Phase 6: reel 5 settles.
constexpr std::int32_t lastReelSettles(std::int16_t speed) { return speed + 14; }

// The free-games trigger (free_games.cpp) pauses on the feature's sound before TAKE WIN
// shows and the win tune follows.
constexpr std::int32_t FeatureAnnounced = 2000;
// The free games' TAKE WIN (free_games.cpp) shows the feature's total this long before
// the next free game.
constexpr std::int32_t TakeWinWait = 1000;
// Timerrespin, the wait before the next free game, as the window creates it
// (machine/zarno_layout.cpp); the count-up sets the wait before every start
// (presentation/tempo.h).
constexpr std::int32_t NextFreeGameTimer = 1000;

} // namespace reels::tempo
