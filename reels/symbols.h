#pragma once

#include <cstdint>

namespace reels {

// The ten symbols of the reels. The first eight are line symbols; the substitute stands
// for each of them, and the scatter pays by its count anywhere in the window.
enum class Symbol : std::uint8_t { ten, jack, queen, king, rocket, dish, planet, shuttle, substitute, scatter };

constexpr int SymbolCount = 10;

constexpr bool isLineSymbol(Symbol s) { return s != Symbol::substitute && s != Symbol::scatter; }

} // namespace reels
