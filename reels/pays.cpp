#include "reels/pays.h"

#include "platform/checked.h"
#include "reels/pay_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace reels {

using platform::checked::add;
using platform::checked::mul;

namespace {

// The code sums that name a run, worked out from runOf: a payline's eight sums are
// compared with each of them at once, in the lanes of a vector, without a look-up per
// sum. All of them lie in 0..SumsBelow - 1, checked over every other 16-bit sum in
// slices that stay within clang's limit on one constant evaluation.
constexpr int SumsBelow = 64;

constexpr bool noRunSumIn(int first, int last)
{
    for (int sum = first; sum <= last; ++sum)
        if (runOf(sum) > 0)
            return false;
    return true;
}
static_assert(noRunSumIn(INT16_MIN, -16385));
static_assert(noRunSumIn(-16384, -1));
static_assert(noRunSumIn(SumsBelow, 16383));
static_assert(noRunSumIn(16384, INT16_MAX));

constexpr std::size_t countRunSums()
{
    std::size_t count = 0;
    for (int sum = 0; sum < SumsBelow; ++sum)
        count += runOf(sum) > 0 ? 1 : 0;
    return count;
}

constexpr std::array<std::uint16_t, countRunSums()> makeRunSums()
{
    std::array<std::uint16_t, countRunSums()> sums{};
    std::size_t n = 0;
    for (int sum = 0; sum < SumsBelow; ++sum)
        if (runOf(sum) > 0)
            sums[n++] = static_cast<std::uint16_t>(sum);
    return sums;
}

constexpr auto RunSums = makeRunSums();

// A payline's eight code sums in pay order, one to a lane.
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
    Sums runs{};
    for (std::uint16_t runSum : RunSums)
        runs |= static_cast<Sums>(sums == runSum);
    std::uint64_t halves[2];
    std::memcpy(halves, &runs, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The run of each sum that names one (0 for the others; a sum at or above SumsBelow
// looks up the last, which names none) and the pay of each run of each symbol in pay
// order, looked up rather than switched on.
constexpr std::array<std::uint8_t, SumsBelow> makeRunBySum()
{
    std::array<std::uint8_t, SumsBelow> runs{};
    for (int sum = 0; sum < SumsBelow; ++sum)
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
        const std::int16_t run = RunBySum[std::min<std::size_t>(sums[i], SumsBelow - 1)];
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
