/*
 * Turns one game's scored tables into credits: each payline's symbols are paid in pay order, and
 * the whole stake is multiplied by the scatter count's factor.
 */
#include "reels/pays.h"

#include "platform/checked.h"
#include "reels/pay_table.h"

namespace reels {

using platform::checked::add;
using platform::checked::mul;

LinePay payLine(const LineTables& tables, int line, std::int16_t betperline)
{
    const auto i = static_cast<std::size_t>(line);
    // As the game's rules ask, a substitute anywhere on the payline doubles, beyond the run too.
    const bool substituted = tables.subsline[i] > 0;
    LinePay pay;
    for (Symbol s : PayOrder) {
        // Example: code sum 21 (8 + 7 + 6, reels 1 to 3) is a run of 3, so a dish pays betperline
        // 2 x 20 = 40, doubled to 80 when substituted.
        const int run = runOf(tables.table(s)[i]);
        const std::int32_t m = multiplier(s, run);
        if (m == 0)
            continue;
        const std::int32_t credits = mul<std::int32_t>(betperline, m);
        pay.credits = add(pay.credits, credits);
        if (substituted)
            pay.credits = add(pay.credits, credits);
        pay.run = static_cast<std::int16_t>(run);
    }
    return pay;
}

std::int32_t scatterPay(const LineTables& tables, std::int32_t stake)
{
    return mul(stake, scatterMultiplier(tables.scattercount));
}

} // namespace reels
