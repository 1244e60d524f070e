// The exact return of the base game: every stop combination of the five reels, each
// with its chance, for 1, 5, 10, 15 and 20 paylines at one credit per payline.
//
// The enumeration uses the fast pays of line_runs.h. Before it, this program checks
// them against the game's own scoring and pays (scoreReel, payLine, scatterPay) on a
// spread of combinations, or on all of them with --check-all, and stops on any
// difference.
//
// Usage: bench_return [--check-all] [RUNS]   (RUNS timed enumerations, 5 by default)
#include "bench/fast_pays_check.h"
#include "bench/return_enumeration.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using bench::Combinations;

// Checks every 101st combination by default: a stride prime to 22 walks every stop
// of every reel.
constexpr std::int64_t SampleStride = 101;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Compares the fast pays with the game's on one combination at one credit per payline;
// prints the first difference and answers false.
bool fastPaysMatchGame(std::int64_t index)
{
    const std::string difference = bench::differenceFromGame(bench::stopsOf(index), 1);
    if (!difference.empty())
        std::printf("combination %lld: %s\n", static_cast<long long>(index), difference.c_str());
    return difference.empty();
}

std::string fraction(std::int64_t numerator, std::int64_t denominator)
{
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

double ratio(std::int64_t numerator, std::int64_t denominator)
{
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

void printFigures(const bench::ReturnFigures& f)
{
    const std::int64_t d = f.denominator;
    std::printf("Base game at 1 credit per payline, all %lld stop combinations weighted by their chance.\n",
                static_cast<long long>(Combinations));
    std::printf("Returns are fractions of the stake; hit frequency is the chance that a game pays anything.\n\n");
    std::printf("| lines | return | line pays | scatter pays | hit frequency | 3+ scatters |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const auto& row : f.byLines) {
        const std::int64_t stakeDenominator = d * row.lines;
        std::printf("| %d | %.6f | %.6f | %.6f | %.6f | %.6f |\n", row.lines,
                    ratio(row.linePays + row.scatterPays, stakeDenominator), ratio(row.linePays, stakeDenominator),
                    ratio(row.scatterPays, stakeDenominator), ratio(row.hits, d), ratio(f.threeOrMoreScatters, d));
    }
    std::printf("\nExact, over a common denominator per row:\n\n");
    std::printf("| lines | return | line pays | scatter pays | hit frequency | 3+ scatters |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const auto& row : f.byLines) {
        const std::int64_t stakeDenominator = d * row.lines;
        std::printf("| %d | %s | %s | %s | %s | %s |\n", row.lines,
                    fraction(row.linePays + row.scatterPays, stakeDenominator).c_str(),
                    fraction(row.linePays, stakeDenominator).c_str(),
                    fraction(row.scatterPays, stakeDenominator).c_str(), fraction(row.hits, d).c_str(),
                    fraction(f.threeOrMoreScatters, d).c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool checkAll = false;
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check-all") == 0)
            checkAll = true;
        else if ((runs = std::atoi(argv[i])) < 1) {
            std::fprintf(stderr, "usage: bench_return [--check-all] [RUNS]\n");
            return 2;
        }
    }

    const auto checkStart = Clock::now();
    const std::int64_t stride = checkAll ? 1 : SampleStride;
    std::int64_t checked = 0;
    for (std::int64_t index = 0; index < Combinations; index += stride, ++checked)
        if (!fastPaysMatchGame(index))
            return 1;
    std::printf("Fast pays checked against scoreReel/payLine/scatterPay on %lld combinations (%s) in %.3f s.\n\n",
                static_cast<long long>(checked), checkAll ? "all" : "every 101st", secondsSince(checkStart));

    bench::ReturnFigures figures;
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        figures = bench::enumerateReturns();
        seconds.push_back(secondsSince(start));
    }
    if (figures.totalWeight != figures.denominator) {
        std::printf("weights add up to %lld, not %lld\n", static_cast<long long>(figures.totalWeight),
                    static_cast<long long>(figures.denominator));
        return 1;
    }
    printFigures(figures);
    std::sort(seconds.begin(), seconds.end());
    std::printf("\nEnumeration time over %d runs: median %.4f s, min %.4f s, max %.4f s (one core).\n", runs,
                seconds[seconds.size() / 2], seconds.front(), seconds.back());
    return 0;
}
