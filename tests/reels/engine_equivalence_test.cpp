// The game's scoring and pays, checked against the fast pays with which the return
// benchmark enumerates every stop combination (a payline's runs carried reel by reel
// as sets of symbols), over a spread of whole games: every stop of every reel, every
// pair of stops of neighbouring reels, reels 1 and 2 both on their substitutes (which
// a game never draws, but the scoring must still handle), and a deterministic sample
// of the rest.
#include "bench/fast_pays_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using namespace reels;
using bench::Stops;
using bench::stopsOf;

std::string describe(const Stops& stops)
{
    std::ostringstream out;
    out << "stops";
    for (int reel = 1; reel <= ReelCount; ++reel)
        out << ' ' << stops[static_cast<std::size_t>(reel)];
    return out.str();
}

constexpr std::array<std::int16_t, 6> Bets{1, 2, 3, 5, 10, 20};

// Checks one game; answers false (after reporting) when anything differs.
bool matchesFastPays(const Stops& stops, std::int16_t betperline)
{
    const std::string difference = bench::differenceFromGame(stops, betperline);
    if (!difference.empty())
        ADD_FAILURE() << describe(stops) << ": " << difference;
    return difference.empty();
}

TEST(EngineEquivalence, EveryPairOfStopsOnNeighbouringReels)
{
    // The other three reels turn with the pair, so each reel meets many neighbours.
    for (int pair = 1; pair < ReelCount; ++pair)
        for (int a = 1; a <= StopCount; ++a)
            for (int b = 1; b <= StopCount; ++b) {
                Stops stops{};
                for (int reel = 1; reel <= ReelCount; ++reel)
                    stops[static_cast<std::size_t>(reel)] = (a * (reel + 2) + b * (reel + 4)) % StopCount + 1;
                stops[static_cast<std::size_t>(pair)] = a;
                stops[static_cast<std::size_t>(pair + 1)] = b;
                ASSERT_TRUE(matchesFastPays(stops, Bets[static_cast<std::size_t>(a + b) % Bets.size()]));
            }
}

TEST(EngineEquivalence, BothFirstReelsOnTheirSubstitutes)
{
    for (int reel1 : {19, 20, 21})
        for (int reel2 : {1, 2})
            for (int rest = 1; rest <= StopCount; ++rest)
                ASSERT_TRUE(
                    matchesFastPays({0, reel1, reel2, rest, StopCount + 1 - rest, (rest * 7) % StopCount + 1}, 1));
}

TEST(EngineEquivalence, SampleOfAllGames)
{
    // A stride prime to 22 walks every stop of every reel many times over.
    constexpr std::int64_t Stride = 23;
    for (std::int64_t index = 0; index < bench::Combinations; index += Stride)
        ASSERT_TRUE(matchesFastPays(stopsOf(index), Bets[static_cast<std::size_t>(index % 6)]));
}

} // namespace
