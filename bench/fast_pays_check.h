#pragma once

// The fast pays of line_runs.h checked against the game's own scoring and pays on one
// stop combination: the return enumeration's figures are the game's only where the two
// agree. The return benchmark runs this check before it enumerates, and so do the
// tests of the reels.
#include "bench/line_runs.h"
#include "reels/pay_table.h"
#include "reels/pays.h"
#include "reels/scoring.h"

#include <array>
#include <cstdint>
#include <string>

namespace bench {

// Stops 1..22 of reels 1..5 (index 0 unused).
using Stops = std::array<int, reels::ReelCount + 1>;

constexpr std::int64_t Combinations = 22LL * 22 * 22 * 22 * 22;

// The stops of combination 0 .. Combinations - 1, reel 1 the slowest to change.
inline Stops stopsOf(std::int64_t index)
{
    Stops stops{};
    for (int reel = reels::ReelCount; reel >= 1; --reel) {
        stops[static_cast<std::size_t>(reel)] = static_cast<int>(index % reels::StopCount) + 1;
        index /= reels::StopCount;
    }
    return stops;
}

// A payline's pay per credit the fast way: its run carried from reel 1 to reel 5.
inline std::int32_t fastLinePay(const Stops& stops, int line)
{
    const auto shown = [&](int reel) {
        const auto stop = static_cast<std::size_t>(stops[static_cast<std::size_t>(reel)]);
        return Faces.onLine[static_cast<std::size_t>(reel - 1)][stop][static_cast<std::size_t>(line)];
    };
    LineRun run = LineRun::first(shown(1));
    for (int reel = 2; reel <= reels::ReelCount; ++reel)
        run = run.next(shown(reel), reel);
    return run.pay();
}

inline int fastScatters(const Stops& stops)
{
    int scatters = 0;
    for (int reel = 1; reel <= reels::ReelCount; ++reel) {
        const auto stop = static_cast<std::size_t>(stops[static_cast<std::size_t>(reel)]);
        scatters += Faces.scatters[static_cast<std::size_t>(reel - 1)][stop];
    }
    return scatters;
}

// How the game's scoring and pays of these stops at `betperline` first differ from the
// fast pays; empty when they agree. A payline's run is looked at only for whether it
// pays, which is all the fast pays know of it.
inline std::string differenceFromGame(const Stops& stops, std::int16_t betperline)
{
    reels::LineTables tables;
    for (int reel = 1; reel <= reels::ReelCount; ++reel)
        reels::scoreReel(tables, reel, stops[static_cast<std::size_t>(reel)]);

    const int scatters = fastScatters(stops);
    const std::int32_t stake = betperline * reels::PaylineCount;
    if (tables.scattercount != scatters)
        return "scattercount " + std::to_string(tables.scattercount) + ", fast " + std::to_string(scatters);
    if (const std::int32_t pay = reels::scatterPay(tables, stake); pay != stake * reels::scatterMultiplier(scatters))
        return "scatter pay " + std::to_string(pay) + " on a stake of " + std::to_string(stake);

    for (int line = 1; line <= reels::PaylineCount; ++line) {
        const reels::LinePay game = reels::payLine(tables, line, betperline);
        const std::int32_t fast = betperline * fastLinePay(stops, line);
        if (game.credits != fast || (game.run > 0) != (fast > 0))
            return "payline " + std::to_string(line) + " at " + std::to_string(betperline) + ": game pays " +
                   std::to_string(game.credits) + " run " + std::to_string(game.run) + ", fast " +
                   std::to_string(fast);
    }
    return {};
}

} // namespace bench
