#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// The BET buttons play(1) to play(6) and the credits per line each bets.
namespace machine {

constexpr std::int16_t BetOfButton[6] = {1, 2, 3, 5, 10, 20};

// The BET button of a bet, 0 for a bet no button makes.
constexpr int buttonOfBet(std::int16_t bet)
{
    for (std::size_t i = 0; i < std::size(BetOfButton); ++i)
        if (BetOfButton[i] == bet)
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace machine
