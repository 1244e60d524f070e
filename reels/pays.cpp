#include "reels/pays.h"

#include "platform/checked.h"
#include "reels/pay_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace reels {

using platform::checked::add;
using platform::checked::mul;

namespace {

// With the reel codes 8, 7, 6, 10 and 20, a code sum names a run exactly when it lies
// in 15..51 and ends in 1 or 5: eight sums are then tested at once, in the lanes of a
// vector, without a look-up per sum.
constexpr int FirstRunSum = 15;
constexpr int LastRunSum = 51;
constexpr bool inRunRange(int sum) { return sum >= FirstRunSum && sum <= LastRunSum; }
constexpr bool endsAsRun(int sum) { return sum % 10 == 1 || sum % 10 == 5; }

constexpr bool runSumsFollowTheRule()
{
    for (int sum = INT16_MIN; sum <= INT16_MAX; ++sum)
        if ((runOf(sum) > 0) != (inRunRange(sum) && endsAsRun(sum)))
            return false;
    return true;
}
static_assert(runSumsFollowTheRule());

// A payline's eight code sums in pay order, one to a lane, read as unsigned so that a
// negative sum falls outside the run range.
using Sums = std::uint16_t __attribute__((vector_size(16)));
static_assert(sizeof(Sums) / sizeof(std::uint16_t) == PayOrder.size());

Sums sumsInPayOrder(const LineTables& t, std::size_t line)
{
    Sums sums{};
    for (std::size_t i = 0; i < PayOrder.size(); ++i)
        sums[i] = static_cast<std::uint16_t>((t.*SymbolTables[static_cast<std::size_t>(PayOrder[i])])[line]);
    return sums;
}

bool anyNamesRun(Sums sums)
{
    const Sums lastDigits = sums % 10;
    const auto runs = (sums - FirstRunSum <= LastRunSum - FirstRunSum) & ((lastDigits == 1) | (lastDigits == 5));
    std::uint64_t halves[2];
    std::memcpy(halves, &runs, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The run of each sum that names one (0 for the others) and the pay of each run of each
// symbol in pay order, looked up rather than switched on.
constexpr int SumCount = LastRunSum + 2; // every larger sum looks up the last, no run

constexpr std::array<std::uint8_t, SumCount> makeRunBySum()
{
    std::array<std::uint8_t, SumCount> runs{};
    for (int sum = 0; sum < SumCount; ++sum)
        runs[static_cast<std::size_t>(sum)] = static_cast<std::uint8_t>(runOf(sum));
    return runs;
}

constexpr auto RunBySum = makeRunBySum();
static_assert(RunBySum.back() == 0);

constexpr std::array<std::array<std::int16_t, ReelCount + 1>, PayOrder.size()> makeMultipliers()
{
    std::array<std::array<std::int16_t, ReelCount + 1>, PayOrder.size()> multipliers{};
    for (std::size_t i = 0; i < PayOrder.size(); ++i)
        for (int run = 0; run <= ReelCount; ++run)
            multipliers[i][static_cast<std::size_t>(run)] = static_cast<std::int16_t>(multiplier(PayOrder[i], run));
    return multipliers;
}

constexpr auto Multipliers = makeMultipliers();

} // namespace

// Most paylines hold no run and leave after one vector test. Those that do are paid
// symbol by symbol in pay order; a symbol without a paying run adds 0, which neither
// overflows nor counts as paid.
LinePay payLine(const LineTables& tables, int line, std::int16_t betperline)
{
    LinePay pay;
    const Sums sums = sumsInPayOrder(tables, static_cast<std::size_t>(line));
    if (!anyNamesRun(sums))
        return pay;
    const bool substituted = tables.subsline[static_cast<std::size_t>(line)] > 0;
    for (std::size_t i = 0; i < PayOrder.size(); ++i) {
        const std::int16_t run = RunBySum[std::min<std::size_t>(sums[i], SumCount - 1)];
        const std::int32_t m = Multipliers[i][static_cast<std::size_t>(run)];
        const std::int32_t credits = mul<std::int32_t>(betperline, m);
        pay.credits = add(pay.credits, credits);
        if (substituted)
            pay.credits = add(pay.credits, credits);
        pay.run = m != 0 ? run : pay.run;
    }
    return pay;
}

std::int32_t scatterPay(const LineTables& tables, std::int32_t stake)
{
    return mul(stake, scatterMultiplier(tables.scattercount));
}

} // namespace reels
