#pragma once

#include "machine/player_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace machine {

// Every test file that may print a record includes this: GoogleTest's printer for a
// type is one per test program, so a file without it would leave the failures of the
// others printing raw bytes.
inline void PrintTo(const playerrec& r, std::ostream* os)
{
    *os << "{\"" << r.name << "\", games " << r.gamesplayed << ", bank " << r.bank << ", won " << r.totalwon
        << ", wagered " << r.totalwagered << ", invested " << r.totalinvested << ", speed " << r.speed
        << ", counter " << r.wincounteron << "}";
}

} // namespace machine

// A player's books balance when what the bank gained over what was put in is what the
// games won over what they took, less what the gamble lost: stakes that DOUBLE UP took
// out of the bank and that never came back.
inline testing::AssertionResult booksBalance(const machine::playerrec& r, std::int64_t gambleLost = 0)
{
    const std::int64_t gained = static_cast<std::int64_t>(r.bank) - r.totalinvested;
    const std::int64_t won = static_cast<std::int64_t>(r.totalwon) - r.totalwagered - gambleLost;
    if (gained == won)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(r) << ": the bank gained " << gained
                                       << " over what was put in, the games " << won;
}
