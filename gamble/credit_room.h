#pragma once

#include "platform/checked.h"

#include <cstdint>
#include <limits>

// The gamble at the 32-bit limit of credits. A win is doubled only while TAKE WIN can
// still pay the doubled amount into the bank and book its gain into the total won; the
// amount at risk can never leave 32 bits, and TAKE WIN never overflows.
namespace gamble {

constexpr std::int64_t MostCredits = std::numeric_limits<std::int32_t>::max();

// True when a win on `atrisk` may be played for: its double fits, and TAKE WIN could pay
// it into `bank` (which does not hold the amount at risk) and book the gain over `stake`
// into `totalwon`.
constexpr bool doublingFits(std::int32_t bank, std::int32_t totalwon, std::int32_t atrisk, std::int32_t stake)
{
    const std::int64_t doubled = 2 * std::int64_t{atrisk};
    return doubled <= MostCredits && bank + doubled <= MostCredits && totalwon + doubled - stake <= MostCredits;
}

// The most TAKE WIN may still have to pay while the panel is open: the amount at risk,
// or its double while a colour may still be played for it (RED and BLACK enabled, or
// the ball running). Only Quick Credit adds to the bank under the panel; it keeps room
// for this amount, so the check of `doublingFits` stands until the panel closes.
inline std::int32_t mostPayable(std::int32_t atrisk, bool colourInPlay)
{
    return colourInPlay ? platform::checked::mul(atrisk, 2) : atrisk;
}

// True when `credits` more in the bank still leave room for TAKE WIN to pay `payable`.
constexpr bool roomBeside(std::int32_t bank, std::int32_t credits, std::int32_t payable)
{
    return std::int64_t{bank} + credits + payable <= MostCredits;
}

} // namespace gamble
