#pragma once

#include <cstdint>

// The tempo of the win presentation, in ms.
namespace presentation::tempo {

// Each tick of the winning-line presentation holds the window this long.
constexpr std::int32_t LineTick = 150;
// The wait before the next free game after a count-up: with the win counter on; with
// it off, the win tune's length in whole seconds instead.
constexpr std::int32_t NextFreeGame = 1500;

} // namespace presentation::tempo
