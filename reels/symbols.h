#pragma once

#include <array>
#include <cstdint>

namespace reels {

// The ten symbols of the reels. The first eight are line symbols; the substitute stands
// for each of them, and the scatter pays by its count anywhere in the window.
enum class Symbol : std::uint8_t { ten, jack, queen, king, rocket, dish, planet, shuttle, substitute, scatter };

constexpr int SymbolCount = 10;

constexpr bool isLineSymbol(Symbol s) { return s != Symbol::substitute && s != Symbol::scatter; }

// The eight line symbols, each with its own table of code sums.
constexpr std::array<Symbol, 8> LineSymbols{Symbol::ten,    Symbol::jack, Symbol::queen,  Symbol::king,
                                            Symbol::rocket, Symbol::dish, Symbol::planet, Symbol::shuttle};

} // namespace reels
