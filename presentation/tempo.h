#pragma once

#include <cstdint>

// The tempo of the win presentation, in ms: its timers' intervals as the window creates
// them (machine/zarno_layout.cpp), the pause of every winning-line tick and the wait
// before the next free game that the count-up sets. The reels' and the free games'
// tempo is in reels/tempo.h, the gamble's in gamble/tempo.h.
namespace presentation::tempo {

// Timer1: the winning-line presentation (winning_lines.cpp), whose every tick also
// pauses for LineTick.
constexpr std::int32_t WinningLinesTimer = 50;
constexpr std::int32_t LineTick = 150;
// Timer2 and Timer4: one frame a tick of the scatter's globe and of the substitute's
// planet (symbol_animations.cpp).
constexpr std::int32_t GlobeTimer = 50;
constexpr std::int32_t PlanetTimer = 100;
// Timerwincounter, the count-up (win_countup.cpp), as the window creates it: every game
// with a win sets it from its win tune (reels/pay_table.h).
constexpr std::int32_t CountUpTimer = 1;
// The wait before the next free game that the end of a free game's count-up sets on
// Timerrespin (win_countup.cpp): with the win counter on; with it off, the win tune's
// length in whole seconds instead.
constexpr std::int32_t NextFreeGame = 1500;

} // namespace presentation::tempo
