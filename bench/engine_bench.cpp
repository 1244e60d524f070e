// Games per second on one core: the tables cleared, five stops drawn, the reels scored
// and the scatter and played paylines paid at one credit per line, as a game does
// without its animation.
#include "bench/game_draw.h"
#include "platform/random_source.h"
#include "reels/pays.h"
#include "reels/scoring.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::uint64_t Seed = 20240601;
constexpr std::int16_t BetPerLine = 1;

void BM_Game(benchmark::State& state)
{
    const auto linesplayed = static_cast<int>(state.range(0));
    platform::SeededRandom random(Seed);
    std::int64_t won = 0;
    // The window's tables, cleared before each game as the window clears them.
    reels::LineTables tables;
    for (auto _ : state) {
        tables.scatterpos.fill(0);
        tables.subspos.fill(0);
        tables.scattercount = 0;
        tables.clearLines();
        const auto stops = bench::drawStops(random);
        for (int reel = 1; reel <= reels::ReelCount; ++reel)
            reels::scoreReel(tables, reel, stops[static_cast<std::size_t>(reel)]);
        std::int32_t spinwin = reels::scatterPay(tables, BetPerLine * linesplayed);
        for (int line = 1; line <= linesplayed; ++line)
            spinwin += reels::payLine(tables, line, BetPerLine).credits;
        benchmark::DoNotOptimize(spinwin);
        won += spinwin;
    }
    const auto games = static_cast<double>(state.iterations());
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    // The return over the games played, a check that the loop did the work.
    state.counters["return"] = static_cast<double>(won) / (games * BetPerLine * linesplayed);
}

BENCHMARK(BM_Game)->ArgName("lines")->Arg(1)->Arg(20);

// The five draws alone: the floor under the game's figures.
void BM_DrawStops(benchmark::State& state)
{
    platform::SeededRandom random(Seed);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::drawStops(random));
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_DrawStops);

} // namespace

BENCHMARK_MAIN();
