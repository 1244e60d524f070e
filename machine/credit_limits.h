#pragma once

#include "gamble/credit_room.h"
#include "machine/bet_buttons.h"
#include "machine/working_values.h"
#include "reels/pay_table.h"
#include "reels/paylines.h"

#include <algorithm>
#include <cstdint>

// Credits are 32-bit numbers: what would carry a player's record past the top is
// refused before it starts, never ended by "Overflow" in play.
namespace machine {

namespace credit_limits {

// Every payline played at the highest bet: 400.
constexpr std::int64_t MostStake =
    std::int64_t{reels::PaylineCount} * *std::max_element(std::begin(BetOfButton), std::end(BetOfButton));

constexpr std::int64_t mostLineMultiplier()
{
    std::int32_t most = 0;
    for (const reels::Symbol symbol : reels::PayOrder)
        for (int run = 2; run <= 5; ++run)
            most = std::max(most, reels::multiplier(symbol, run));
    return most;
}

constexpr bool fits(std::int64_t credits) { return credits <= gamble::MostCredits; }

} // namespace credit_limits

// The most one game can pay: every payline played at the highest bet paying the best run
// (five shuttles, 2000 a credit), doubled by the substitute, with five scatters on the
// largest stake (50 times it); a free game doubles the whole win. 2 x (20 x 20 x 2000 x 2
// + 50 x 400) = 3,240,000. No draw pays that much (five scatters leave no payline a run
// of five shuttles), but no game pays more; the payout control's redraws are undone
// before the next, so they add nothing.
constexpr std::int64_t MostOneGamePays =
    2 * credit_limits::MostStake * (credit_limits::mostLineMultiplier() * 2 + reels::scatterMultiplier(5));
static_assert(MostOneGamePays == 3'240'000);

// Credit put in goes into the bank and into the total invested alike: both must hold it.
constexpr bool roomForCredit(const WorkingValues& wv, std::int32_t credits)
{
    using credit_limits::fits;
    return fits(std::int64_t{wv.bank} + credits) && fits(std::int64_t{wv.totalinvested} + credits);
}

// A game starts only where the record can take the most it can bring: one more game
// played, the largest stake wagered, and the most one game pays added to the total won
// and, with the feature's total so far (`featurewin`, credited at its end), to the bank.
constexpr bool roomForGame(const WorkingValues& wv, std::int32_t featurewin)
{
    using credit_limits::fits;
    return fits(std::int64_t{wv.gamesplayed} + 1) && fits(wv.totalwagered + credit_limits::MostStake)
        && fits(wv.totalwon + MostOneGamePays) && fits(std::int64_t{featurewin} + MostOneGamePays)
        && fits(std::int64_t{wv.bank} + featurewin + MostOneGamePays);
}

} // namespace machine
