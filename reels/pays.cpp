#include "reels/pays.h"

#include "platform/checked.h"
#include "reels/pay_table.h"

#include <cstdint>

namespace reels {

using platform::checked::add;
using platform::checked::mul;

namespace {

// The code sums 0..63 that name a run, as bits: one look per symbol tells whether a
// payline holds any run, and most paylines hold none.
constexpr std::uint64_t makeRunSums()
{
    std::uint64_t sums = 0;
    for (int sum = 0; sum < 64; ++sum)
        if (runOf(sum) > 0)
            sums |= std::uint64_t{1} << sum;
    return sums;
}

constexpr bool everyRunSumBelow64()
{
    for (int sum = INT16_MIN; sum <= INT16_MAX; ++sum)
        if (runOf(sum) > 0 && (sum < 0 || sum >= 64))
            return false;
    return true;
}

constexpr std::uint64_t RunSums = makeRunSums();
static_assert(everyRunSumBelow64());

constexpr bool namesRun(std::int16_t sum)
{
    return static_cast<std::uint16_t>(sum) < 64 && ((RunSums >> sum) & 1) != 0;
}

bool holdsRun(const LineTables& t, std::size_t line)
{
    return namesRun(t.tenline[line]) | namesRun(t.jackline[line]) | namesRun(t.queenline[line]) |
           namesRun(t.kingline[line]) | namesRun(t.rocketline[line]) | namesRun(t.dishline[line]) |
           namesRun(t.planetline[line]) | namesRun(t.shuttleline[line]);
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
