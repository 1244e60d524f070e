#include "reels/pays.h"

#include "platform/checked.h"
#include "reels/pay_table.h"

#include <algorithm>
#include <cstdint>

namespace reels {

using platform::checked::add;
using platform::checked::mul;

namespace {

// Every code sum that names a run lies below 64, so a sum is looked up once clamped to
// 0..63; 63 itself names no run and stands for every larger (or negative) sum.
constexpr int SumCount = 64;
constexpr bool everyRunSumBelow63()
{
    for (int sum = INT16_MIN; sum <= INT16_MAX; ++sum)
        if (runOf(sum) > 0 && (sum < 0 || sum >= SumCount - 1))
            return false;
    return true;
}
static_assert(everyRunSumBelow63());

std::size_t clampedSum(std::int16_t sum)
{
    return std::min<std::size_t>(static_cast<std::uint16_t>(sum), SumCount - 1);
}

// For each clamped code sum, 1 when it names a run: one look per symbol tells whether a
// payline holds any run, and most paylines hold none.
constexpr std::array<std::uint8_t, SumCount> makeNamesRun()
{
    std::array<std::uint8_t, SumCount> names{};
    for (int sum = 0; sum < SumCount; ++sum)
        names[static_cast<std::size_t>(sum)] = runOf(sum) > 0 ? 1 : 0;
    return names;
}

constexpr auto NamesRun = makeNamesRun();

bool holdsRun(const LineTables& t, std::size_t line)
{
    unsigned runs = 0;
    for (const auto table : SymbolTables)
        runs |= NamesRun[clampedSum((t.*table)[line])];
    return runs != 0;
}

} // namespace

LinePay payLine(const LineTables& tables, int line, std::int16_t betperline)
{
    LinePay pay;
    if (!holdsRun(tables, static_cast<std::size_t>(line)))
        return pay;
    const bool substituted = tables.subsline[static_cast<std::size_t>(line)] > 0;
    for (Symbol s : PayOrder) {
        const int run = runOf((tables.*SymbolTables[static_cast<std::size_t>(s)])[static_cast<std::size_t>(line)]);
        const std::int32_t m = multiplier(s, run);
        if (m == 0)
            continue;
        const std::int32_t credits = mul<std::int32_t>(betperline, m);
        pay.credits = add(pay.credits, credits);
        pay.run = static_cast<std::int16_t>(run);
        if (substituted)
            pay.credits = add(pay.credits, credits);
    }
    return pay;
}

std::int32_t scatterPay(const LineTables& tables, std::int32_t stake)
{
    return mul(stake, scatterMultiplier(tables.scattercount));
}

} // namespace reels
