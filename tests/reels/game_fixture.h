#pragma once

#include "machine/zarno.h"
#include "platform/fake/fake_platform.h"
#include "tests/player_books.h"

#include <gtest/gtest.h>

#include <vector>

// The machine started on the fake platform, ready to play games whose stops the test
// chooses.
class GameTest : public testing::Test {
protected:
    GameTest()
    {
        window = machine::Main(fake.services(), values);
        fake.sound.clear();
    }

    // The draw that gives a stop: stops are int(r x 22) + 1.
    static float drawFor(int stop) { return (static_cast<float>(stop) - 0.5f) / 22.0f; }
    // Scripts the draws of one game stopping at these stops. When reel 1 shows its
    // substitute (stops 19 to 21), reel 2 is drawn among stops 3 to 22.
    void scriptStops(const std::vector<int>& stops)
    {
        for (std::size_t reel = 0; reel < stops.size(); ++reel) {
            const bool narrowed = reel == 1 && stops[0] >= 19 && stops[0] <= 21;
            fake.random.script(narrowed ? (static_cast<float>(stops[1]) - 2.5f) / 20.0f : drawFor(stops[reel]));
        }
    }

    void setBank(std::int32_t bank)
    {
        values.bank = bank;
        values.totalinvested = bank;
    }

    // Chooses the lines and presses BET: the whole game runs inside the press.
    void play(int playButton, int betButton, const std::vector<int>& stops)
    {
        scriptStops(stops);
        ASSERT_TRUE(fake.click(window->payline(playButton)));
        ASSERT_TRUE(fake.click(window->play(betButton)));
    }

    // Twips of the strip picture's Top for a stop.
    static std::int32_t stripTop(int stop) { return -1350 * stop; }

    platform::fake::FakePlatform fake;
    machine::WorkingValues values;
    std::unique_ptr<machine::zarno> window;
};
