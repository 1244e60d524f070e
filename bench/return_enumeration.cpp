/*
 * Adds up the base game's exact return over every stop combination with a weight per combination
 * instead of a chance. Reel by reel it keeps only the paylines whose run can still pay, so later
 * reels work on fewer lines. Reel 5 turns each surviving run into a pay and sorts it into the
 * smallest payline count that plays its line. A running sum over those counts then gives every row
 * from one pass.
 */
#include "bench/return_enumeration.h"

#include "bench/game_draw.h"
#include "bench/line_runs.h"

namespace bench {

namespace {

using reels::PaylineCount;
using reels::StopCount;

// Every combination has a chance of 1/22^5, or 1/(22^4 x 20) when reel 2 is narrowed
// to 20 stops: weights 20 and 22 over 22^5 x 20.
constexpr std::int64_t Denominator = 22LL * 22 * 22 * 22 * 22 * StopsBesideReel2Substitute;

// Which of LineCounts first includes payline 1..20.
constexpr std::array<int, PaylineCount + 1> makeLineBuckets()
{
    std::array<int, PaylineCount + 1> buckets{};
    for (int line = 1; line <= PaylineCount; ++line)
        while (LineCounts[static_cast<std::size_t>(buckets[static_cast<std::size_t>(line)])] < line)
            ++buckets[static_cast<std::size_t>(line)];
    return buckets;
}

constexpr auto LineBuckets = makeLineBuckets();

// The paylines that can still pay after some reels, with their runs so far.
struct LiveLines {
    // Payline numbers sit in the first `count` slots, and `run` holds each one's run at the same
    // index.
    std::array<std::uint8_t, PaylineCount> line{};
    std::array<LineRun, PaylineCount> run{};
    int count = 0;
};

// Copies only the lines whose run is still live after this reel's stop. The order of the survivors
// stays the same, and `count` drops with each line that falls out.
LiveLines advance(const LiveLines& before, int reel, int stop)
{
    const auto& shown = Faces.onLine[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop)];
    LiveLines after;
    for (int i = 0; i < before.count; ++i) {
        const auto line = before.line[static_cast<std::size_t>(i)];
        const LineRun run = before.run[static_cast<std::size_t>(i)].next(shown[line], reel);
        if (run.live()) {
            after.line[static_cast<std::size_t>(after.count)] = line;
            after.run[static_cast<std::size_t>(after.count)] = run;
            ++after.count;
        }
    }
    return after;
}

std::uint8_t scattersOf(int reel, int stop)
{
    return Faces.scatters[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop)];
}

// Adds the games with reels 1..4 at these runs and every stop of reel 5.
void addReel5(ReturnFigures& figures, const LiveLines& lines, int scattersBefore, std::int64_t weight)
{
    for (int stop5 = 1; stop5 <= StopCount; ++stop5) {
        const auto& shown = Faces.onLine[reels::ReelCount - 1][static_cast<std::size_t>(stop5)];
        // Pays of this stop, split by the LineBuckets entry of each line. Reel 5 gives every run
        // its pay and filters none, since no reel follows.
        std::array<std::int64_t, LineCounts.size()> bucketPays{};
        for (int i = 0; i < lines.count; ++i) {
            const auto line = lines.line[static_cast<std::size_t>(i)];
            const std::int32_t pay = lines.run[static_cast<std::size_t>(i)].next(shown[line], reels::ReelCount).pay();
            bucketPays[static_cast<std::size_t>(LineBuckets[line])] += pay;
        }
        const int scatters = scattersBefore + scattersOf(reels::ReelCount, stop5);
        const std::int64_t scatterPerCredit = reels::scatterMultiplier(scatters);
        std::int64_t linePays = 0;
        for (std::size_t b = 0; b < LineCounts.size(); ++b) {
            auto& row = figures.byLines[b];
            linePays += bucketPays[b];
            row.linePays += weight * linePays;
            // At one credit per payline the stake is LineCounts[b] credits, and the scatter pay
            // scales with it.
            row.scatterPays += weight * scatterPerCredit * LineCounts[b];
            if (linePays > 0 || scatterPerCredit > 0)
                row.hits += weight;
        }
        if (scatters >= 3)
            figures.threeOrMoreScatters += weight;
        // Adds one weight per full combination. main compares this total with the denominator to
        // check the weights.
        figures.totalWeight += weight;
    }
}

} // namespace

std::int64_t combinationWeight(int reel1Stop, int reel2Stop)
{
    // Away from the substitute every reel-2 stop weighs the same. With the substitute on reel 1,
    // the stops before FirstStopBesideReel2Substitute get 0 and the rest get StopCount.
    if (!reel1ShowsSubstitute(reel1Stop))
        return StopsBesideReel2Substitute;
    return reel2Stop >= FirstStopBesideReel2Substitute ? StopCount : 0;
}

ReturnFigures enumerateReturns()
{
    ReturnFigures figures;
    figures.denominator = Denominator;
    for (std::size_t b = 0; b < LineCounts.size(); ++b)
        figures.byLines[b].lines = LineCounts[b];

    for (int stop1 = 1; stop1 <= StopCount; ++stop1) {
        LiveLines after1;
        for (int line = 1; line <= PaylineCount; ++line) {
            after1.line[static_cast<std::size_t>(line - 1)] = static_cast<std::uint8_t>(line);
            after1.run[static_cast<std::size_t>(line - 1)] =
                LineRun::first(Faces.onLine[0][static_cast<std::size_t>(stop1)][static_cast<std::size_t>(line)]);
        }
        after1.count = PaylineCount;
        for (int stop2 = 1; stop2 <= StopCount; ++stop2) {
            const std::int64_t weight = combinationWeight(stop1, stop2);
            // Skips a combination a game never draws before any reel after it is advanced.
            if (weight == 0)
                continue;
            const LiveLines after2 = advance(after1, 2, stop2);
            for (int stop3 = 1; stop3 <= StopCount; ++stop3) {
                const LiveLines after3 = advance(after2, 3, stop3);
                for (int stop4 = 1; stop4 <= StopCount; ++stop4) {
                    // The scatters on reels 1 to 4. addReel5 adds reel 5's scatters to them.
                    const int scatters =
                        scattersOf(1, stop1) + scattersOf(2, stop2) + scattersOf(3, stop3) + scattersOf(4, stop4);
                    addReel5(figures, advance(after3, 4, stop4), scatters, weight);
                }
            }
        }
    }
    return figures;
}

} // namespace bench
