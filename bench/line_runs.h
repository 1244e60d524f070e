#pragma once

// A fast way to a payline's pay for whole-enumeration work: what each reel shows on a
// payline is kept as a set of the eight line symbols, and a payline's runs are carried
// reel by reel as the set of symbols still running from reel 1. It gives the pays that
// scoreReel and payLine give, which fast_pays_check.h checks.
#include "reels/pay_table.h"
#include "reels/paylines.h"
#include "reels/reel_strips.h"

#include <array>
#include <cstdint>

namespace bench {

// A set of line symbols, bit 1 << symbol. The substitute stands for all eight, the
// scatter for none.
using SymbolSet = std::uint8_t;
constexpr SymbolSet SubstituteSet = 0xFF;

constexpr SymbolSet symbolSet(reels::Symbol s)
{
    if (s == reels::Symbol::substitute)
        return SubstituteSet;
    if (s == reels::Symbol::scatter)
        return 0;
    return static_cast<SymbolSet>(1u << static_cast<unsigned>(s));
}

// What every reel at every stop shows: on each payline, as a symbol set, and the
// number of scatters in its window. Indexed [reel - 1][stop][payline].
struct ReelFaces {
    std::array<std::array<std::array<SymbolSet, reels::PaylineCount + 1>, reels::StopCount + 1>, reels::ReelCount>
        onLine{};
    std::array<std::array<std::uint8_t, reels::StopCount + 1>, reels::ReelCount> scatters{};
};

constexpr ReelFaces makeReelFaces()
{
    ReelFaces faces;
    for (int reel = 1; reel <= reels::ReelCount; ++reel) {
        const auto r = static_cast<std::size_t>(reel - 1);
        for (int stop = 1; stop <= reels::StopCount; ++stop) {
            const auto k = static_cast<std::size_t>(stop);
            for (int line = 1; line <= reels::PaylineCount; ++line) {
                const int row = static_cast<int>(reels::payline(line).rows[r]);
                faces.onLine[r][k][static_cast<std::size_t>(line)] = symbolSet(reels::stripCell(reel, stop + row));
            }
            for (int row = 0; row < 3; ++row)
                if (reels::stripCell(reel, stop + row) == reels::Symbol::scatter)
                    ++faces.scatters[r][k];
        }
    }
    return faces;
}

inline constexpr ReelFaces Faces = makeReelFaces();

// The pay per credit of a run of n (0..5) for every symbol in a set, added up.
constexpr std::array<std::array<std::int32_t, 256>, reels::ReelCount + 1> makeRunPays()
{
    std::array<std::array<std::int32_t, 256>, reels::ReelCount + 1> pays{};
    for (int run = 0; run <= reels::ReelCount; ++run)
        for (unsigned set = 0; set < 256; ++set)
            for (unsigned s = 0; s < 8; ++s)
                if (set & (1u << s))
                    pays[static_cast<std::size_t>(run)][set] += reels::multiplier(static_cast<reels::Symbol>(s), run);
    return pays;
}

inline constexpr auto RunPays = makeRunPays();

// One payline after reels 1..n: the symbols whose run from reel 1 still goes on, the
// pay of the runs that have ended, and whether a substitute lies on it so far.
struct LineRun {
    SymbolSet running = 0;
    std::int32_t ended = 0; // per credit, before the substitute's doubling
    bool substituted = false;

    static constexpr LineRun first(SymbolSet shown) { return {shown, 0, shown == SubstituteSet}; }

    // The payline once reel `reel` (2..5), showing `shown` on it, is added.
    constexpr LineRun next(SymbolSet shown, int reel) const
    {
        const auto still = static_cast<SymbolSet>(running & shown);
        return {still, ended + RunPays[static_cast<std::size_t>(reel - 1)][static_cast<SymbolSet>(running & ~still)],
                substituted || shown == SubstituteSet};
    }

    // False once nothing the later reels show can make the payline pay.
    constexpr bool live() const { return running != 0 || ended != 0; }

    // The pay per credit once all five reels are in.
    constexpr std::int32_t pay() const
    {
        return (ended + RunPays[reels::ReelCount][running]) * (substituted ? 2 : 1);
    }
};

} // namespace bench
