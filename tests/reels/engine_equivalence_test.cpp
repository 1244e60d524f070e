// The scoring and the pays, checked against a plain reference worked out here from the
// strips and the payline rows, over a spread of whole games: every stop of every reel,
// every pair of stops of neighbouring reels, reels 1 and 2 both on their substitutes
// (which a game never draws, but the scoring must still handle), and a deterministic
// sample of the rest.
#include "reels/pay_table.h"
#include "reels/paylines.h"
#include "reels/pays.h"
#include "reels/scoring.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using namespace reels;

using Stops = std::array<int, ReelCount>; // stops of reels 1..5

constexpr std::array<Symbol, 8> LineSymbols{Symbol::ten,    Symbol::jack, Symbol::queen,  Symbol::king,
                                            Symbol::rocket, Symbol::dish, Symbol::planet, Symbol::shuttle};

Symbol shown(const Stops& stops, int reel, Row row)
{
    return Strips[static_cast<std::size_t>(reel - 1)]
                 [static_cast<std::size_t>(stops[static_cast<std::size_t>(reel - 1)] - 1 + static_cast<int>(row))];
}

Symbol onLine(const Stops& stops, int line, int reel)
{
    return shown(stops, reel, payline(line).rows[static_cast<std::size_t>(reel - 1)]);
}

bool standsFor(Symbol cell, Symbol lineSymbol) { return cell == lineSymbol || cell == Symbol::substitute; }

// The tables worked out payline by payline: the code sum of the reels showing the
// symbol or the substitute on the payline, and the code of the last reel whose
// substitute lies on it; scatters and substitutes looked up in the window.
LineTables referenceTables(const Stops& stops)
{
    LineTables t;
    for (int line = 1; line <= PaylineCount; ++line) {
        for (int reel = 1; reel <= ReelCount; ++reel) {
            const Symbol cell = onLine(stops, line, reel);
            const std::int16_t code = reelcode[static_cast<std::size_t>(reel - 1)];
            for (Symbol s : LineSymbols)
                if (standsFor(cell, s))
                    t.table(s)[static_cast<std::size_t>(line)] =
                        static_cast<std::int16_t>(t.table(s)[static_cast<std::size_t>(line)] + code);
            if (cell == Symbol::substitute)
                t.subsline[static_cast<std::size_t>(line)] = code;
        }
    }
    for (int reel = 1; reel <= ReelCount; ++reel) {
        for (Row row : {Row::top, Row::middle, Row::bottom}) {
            const auto cell = static_cast<std::int16_t>(cellNumber(reel, row));
            if (shown(stops, reel, row) == Symbol::scatter) {
                ++t.scattercount;
                t.scatterpos[static_cast<std::size_t>(reel)] = cell;
            }
            if (shown(stops, reel, row) == Symbol::substitute)
                t.subspos[static_cast<std::size_t>(reel)] = cell;
        }
    }
    return t;
}

// A payline's pay from its five cells: each symbol paid for the reels from reel 1 that
// show it or the substitute, twice when a substitute lies anywhere on the payline.
LinePay referencePay(const Stops& stops, int line, std::int16_t betperline)
{
    bool substituted = false;
    for (int reel = 1; reel <= ReelCount; ++reel)
        substituted = substituted || onLine(stops, line, reel) == Symbol::substitute;
    LinePay pay;
    for (Symbol s : PayOrder) {
        int run = 0;
        while (run < ReelCount && standsFor(onLine(stops, line, run + 1), s))
            ++run;
        const std::int32_t m = multiplier(s, run);
        if (m == 0)
            continue;
        pay.credits += betperline * m * (substituted ? 2 : 1);
        pay.run = static_cast<std::int16_t>(run);
    }
    return pay;
}

LineTables scoredTables(const Stops& stops)
{
    LineTables t;
    for (int reel = 1; reel <= ReelCount; ++reel)
        scoreReel(t, reel, stops[static_cast<std::size_t>(reel - 1)]);
    return t;
}

std::string describe(const Stops& stops)
{
    std::ostringstream out;
    out << "stops";
    for (int stop : stops)
        out << ' ' << stop;
    return out.str();
}

bool sameTables(const LineTables& a, const LineTables& b)
{
    for (Symbol s : LineSymbols)
        if (a.table(s) != b.table(s))
            return false;
    return a.subsline == b.subsline && a.scattercount == b.scattercount && a.scatterpos == b.scatterpos &&
           a.subspos == b.subspos;
}

// The first difference between two sets of tables.
std::string firstDifference(const LineTables& got, const LineTables& want)
{
    std::ostringstream out;
    const auto compareLines = [&](const PaylineTable& g, const PaylineTable& w, const char* name) {
        for (int line = 1; line <= PaylineCount && out.tellp() == 0; ++line)
            if (g[static_cast<std::size_t>(line)] != w[static_cast<std::size_t>(line)])
                out << name << '(' << line << ") = " << g[static_cast<std::size_t>(line)] << ", want "
                    << w[static_cast<std::size_t>(line)];
    };
    for (Symbol s : LineSymbols)
        compareLines(got.table(s), want.table(s), "symbol table");
    compareLines(got.subsline, want.subsline, "subsline");
    for (int reel = 1; reel <= ReelCount && out.tellp() == 0; ++reel) {
        const auto r = static_cast<std::size_t>(reel);
        if (got.scatterpos[r] != want.scatterpos[r] || got.subspos[r] != want.subspos[r])
            out << "reel " << reel << " scatterpos/subspos " << got.scatterpos[r] << '/' << got.subspos[r]
                << ", want " << want.scatterpos[r] << '/' << want.subspos[r];
    }
    if (out.tellp() == 0 && got.scattercount != want.scattercount)
        out << "scattercount " << got.scattercount << ", want " << want.scattercount;
    return out.str();
}

constexpr std::array<std::int16_t, 6> Bets{1, 2, 3, 5, 10, 20};

// Checks one game; answers false (after reporting) when anything differs.
bool matchesReference(const Stops& stops, std::int16_t betperline)
{
    const LineTables got = scoredTables(stops);
    const LineTables reference = referenceTables(stops);
    if (!sameTables(got, reference)) {
        ADD_FAILURE() << describe(stops) << ": " << firstDifference(got, reference);
        return false;
    }
    for (int line = 1; line <= PaylineCount; ++line) {
        const LinePay pay = payLine(got, line, betperline);
        const LinePay want = referencePay(stops, line, betperline);
        if (pay.credits != want.credits || pay.run != want.run) {
            ADD_FAILURE() << describe(stops) << " payline " << line << " at " << betperline << ": pays "
                          << pay.credits << " run " << pay.run << ", want " << want.credits << " run "
                          << want.run;
            return false;
        }
    }
    const std::int32_t stake = betperline * PaylineCount;
    const std::int32_t scatter = scatterPay(got, stake);
    if (scatter != stake * scatterMultiplier(got.scattercount)) {
        ADD_FAILURE() << describe(stops) << ": scatter pay " << scatter;
        return false;
    }
    return true;
}

// Stops 1..22 of combination `index` (0 .. 22^5 - 1), reel 1 the slowest to change.
Stops stopsOf(std::int64_t index)
{
    Stops stops{};
    for (int reel = ReelCount - 1; reel >= 0; --reel) {
        stops[static_cast<std::size_t>(reel)] = static_cast<int>(index % StopCount) + 1;
        index /= StopCount;
    }
    return stops;
}

constexpr std::int64_t Combinations = 22LL * 22 * 22 * 22 * 22;

TEST(EngineEquivalence, EveryPairOfStopsOnNeighbouringReels)
{
    // The other three reels turn with the pair, so each reel meets many neighbours.
    for (int pair = 0; pair < ReelCount - 1; ++pair)
        for (int a = 1; a <= StopCount; ++a)
            for (int b = 1; b <= StopCount; ++b) {
                Stops stops{};
                for (int reel = 0; reel < ReelCount; ++reel)
                    stops[static_cast<std::size_t>(reel)] = (a * (reel + 3) + b * (reel + 5)) % StopCount + 1;
                stops[static_cast<std::size_t>(pair)] = a;
                stops[static_cast<std::size_t>(pair + 1)] = b;
                ASSERT_TRUE(matchesReference(stops, Bets[static_cast<std::size_t>(a + b) % Bets.size()]));
            }
}

TEST(EngineEquivalence, BothFirstReelsOnTheirSubstitutes)
{
    for (int reel1 : {19, 20, 21})
        for (int reel2 : {1, 2})
            for (int rest = 1; rest <= StopCount; ++rest)
                ASSERT_TRUE(
                    matchesReference({reel1, reel2, rest, StopCount + 1 - rest, (rest * 7) % StopCount + 1}, 1));
}

TEST(EngineEquivalence, SampleOfAllGames)
{
    // A stride prime to 22 walks every stop of every reel many times over.
    constexpr std::int64_t Stride = 23;
    for (std::int64_t index = 0; index < Combinations; index += Stride)
        ASSERT_TRUE(matchesReference(stopsOf(index), Bets[static_cast<std::size_t>(index % 6)]));
}

} // namespace
