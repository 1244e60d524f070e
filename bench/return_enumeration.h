#pragma once

#include <array>
#include <cstdint>

namespace bench {

// The played payline counts the figures are given for, at one credit per payline.
constexpr std::array<int, 5> LineCounts{1, 5, 10, 15, 20};

// The exact figures of the base game (no feature, no payout control) over every stop
// combination, each weighted by its chance. All are numerators over `denominator`, the
// chance of one game being weight / denominator; pays are in credits, so a return is
// pays / (denominator x stake).
struct ReturnFigures {
    std::int64_t denominator = 0;
    std::int64_t totalWeight = 0; // equals the denominator when the weights are right
    struct ByLines {
        int lines = 0;
        std::int64_t linePays = 0;
        std::int64_t scatterPays = 0;
        std::int64_t hits = 0; // games that pay anything
    };
    std::array<ByLines, LineCounts.size()> byLines{};
    std::int64_t threeOrMoreScatters = 0;
};

// Walks all 22^5 stop combinations. Reel 2 is even over 3..22 when reel 1 shows its
// substitute (stops 19..21), else over 1..22, as a game draws it.
ReturnFigures enumerateReturns();

// The chance, as weight over ReturnFigures::denominator, of a game stopping at these
// stops (index 1..5); 0 for combinations a game never draws.
std::int64_t combinationWeight(int reel1Stop, int reel2Stop);

} // namespace bench
