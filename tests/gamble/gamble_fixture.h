#pragma once

#include "reels/game_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

// The machine after a game, ready to gamble the win, with the player's books at hand.
class GambleTest : public GameTest {
protected:
    static constexpr std::int32_t MostCredits = std::numeric_limits<std::int32_t>::max();

    // The draw that sends the ball to place `drawn` (1..16), before an odd place moves on.
    static float ballDraw(int drawn) { return (static_cast<float>(drawn) - 0.5f) / 16.0f; }

    struct Books {
        std::int32_t bank, totalwon, totalwagered, gamesplayed, totalinvested;
    };
    Books books() const
    {
        return {values.bank, values.totalwon, values.totalwagered, values.gamesplayed, values.totalinvested};
    }

    // A player whose books balance: what is in the bank beyond what was put in is what
    // was won beyond what was wagered.
    void openBooks(std::int32_t bank, std::int32_t totalwon, std::int32_t totalwagered)
    {
        values.bank = bank;
        values.totalwon = totalwon;
        values.totalwagered = totalwagered;
        values.totalinvested = bank - (totalwon - totalwagered);
    }

    // After any path: the books balance but for the stakes the gamble lost or still holds
    // out of the bank, and the gamble moved neither the wagers nor the games played.
    void expectBooks(const Books& before, std::int32_t outOfTheBank)
    {
        EXPECT_EQ(values.bank - values.totalinvested, values.totalwon - values.totalwagered - outOfTheBank);
        EXPECT_EQ(values.totalwagered, before.totalwagered);
        EXPECT_EQ(values.gamesplayed, before.gamesplayed);
        EXPECT_TRUE(fake.notices.shown().empty()) << "no run-time error";
    }

    // Two scatters on ten paylines at one credit: the stake of 10 won back.
    void winTen()
    {
        play(3, 1, {14, 20, 1, 15, 9});
        ASSERT_EQ(window->spinwin, 10);
    }

    bool press(platform::Command3D& button, int drawn)
    {
        fake.random.script(ballDraw(drawn));
        return fake.click(button);
    }

    int visibleBalls() const
    {
        int shown = 0;
        for (int place = 1; place <= 16; ++place)
            shown += window->ball(place).visible() ? 1 : 0;
        return shown;
    }

    // The one ball shown, or 0.
    int ballShown() const
    {
        for (int place = 1; place <= 16; ++place)
            if (window->ball(place).visible())
                return place;
        return 0;
    }

    platform::Bytes fileBytes(const std::string& name) const
    {
        std::ifstream in(fake.file(name), std::ios::binary);
        return platform::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A win of `amount` on offer with `bank` credits beside it, as a game would leave
    // them; for the limits, which no game reaches.
    void offer(std::int32_t amount, std::int32_t bank, std::int32_t totalwon)
    {
        openBooks(bank + amount, totalwon, 0);
        window->spinwin = amount;
        window->doublebutton.setEnabled(true);
    }
};
