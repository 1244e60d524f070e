/*
 * Plays whole games and checks how the reels scroll. It covers the pause before each tick at every
 * speed, where each strip comes to rest, reel 1's path through its ticks and settle, and the stop
 * sounds with their extra scatter sounds. TopRecorder attaches itself to a strip as its view and
 * logs the strip's top at every change. It detaches in its destructor, so the strip is not left
 * holding it.
 */
#include "game_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAreArray;

// Records every Top a strip takes.
class TopRecorder : public platform::ControlView {
public:
    explicit TopRecorder(platform::Image& strip) : strip_(strip) { strip_.attach(this); }
    ~TopRecorder() override { strip_.attach(nullptr); }
    void changed(platform::Property) override { tops.push_back(strip_.top()); }
    std::vector<std::int32_t> tops;

private:
    platform::Image& strip_;
};

const std::vector<int> Quiet{10, 11, 10, 10, 10};   // no scatter anywhere

struct SpeedCase {
    std::int16_t speed;
    int step;
};

class ScrollAtSpeed : public GameTest, public testing::WithParamInterface<SpeedCase> {};

// The pauses of a whole scroll: phase 1 until reel 1 reaches its stop, two passes of
// three cells for each further reel, then reel 5's settle in 25 moves.
TEST_P(ScrollAtSpeed, TicksPausesAndRestingPlaces)
{
    const auto [speed, step] = GetParam();
    values.speed = speed;
    setBank(100);
    const std::vector<std::int32_t> pausesBefore = fake.events.pauses();

    play(1, 1, Quiet);

    // Phase 1 runs from -32400 to reel 1's rest in steps of step, each paused speed + 4. Phases 2
    // to 5 each pause twice per step over -4050 to 0, at speed + 2 × phase + 2. The settle is 25
    // pauses of speed + 14. At speed 10, phase 2 pauses 16 and the settle 24.
    std::vector<std::int32_t> expected;
    for (int p = -32400; p <= stripTop(Quiet[0]); p += step)
        expected.push_back(speed + 4);
    for (int phase = 2; phase <= 5; ++phase)
        for (int p = -4050; p <= 0; p += step) {
            expected.push_back(speed + 2 * phase + 2);
            expected.push_back(speed + 2 * phase + 2);
        }
    for (int d = 0; d <= 1200; d += 50)
        expected.push_back(speed + 14);
    // Both lists are sorted, so only which pauses occur is compared, not their order. Pauses from
    // before the game are cut off by the size of pausesBefore.
    std::sort(expected.begin(), expected.end());
    std::vector<std::int32_t> paused(fake.events.pauses().begin() + static_cast<std::ptrdiff_t>(pausesBefore.size()),
                                     fake.events.pauses().end());
    std::sort(paused.begin(), paused.end());
    EXPECT_EQ(paused, expected);
    for (int reel = 1; reel <= 5; ++reel)
        EXPECT_EQ(window->reelStrip(reel).top(), stripTop(Quiet[static_cast<std::size_t>(reel - 1)])) << reel;
    EXPECT_THAT(fake.sound.played(), ElementsAreArray(std::vector<std::string>(5, "RESOURCE_ID_113")));
}

// Speeds 3 and 0 move in steps of 400, like speed 1.
INSTANTIATE_TEST_SUITE_P(Speeds, ScrollAtSpeed,
                         testing::Values(SpeedCase{1, 400}, SpeedCase{2, 350}, SpeedCase{4, 300}, SpeedCase{8, 250},
                                         SpeedCase{10, 200}, SpeedCase{3, 400}, SpeedCase{0, 400}),
                         [](const testing::TestParamInfo<SpeedCase>& c) {
                             return "speed" + std::to_string(c.param.speed);
                         });

TEST_F(GameTest, ReelOneAtItsLastStopRunsSevenTicksThenSettlesFromItsOvershoot)
{
    values.speed = 1;
    setBank(100);
    TopRecorder reel1(window->reel1);

    play(1, 1, {22, 11, 10, 10, 10});

    ASSERT_GE(reel1.tops.size(), 9u);
    // At speed 1 each tick moves 400. tops[0] is -31245 and tops[6] is -28845, six ticks or 2400
    // apart. Seven ticks and 20 settle moves give 27 recorded tops.
    EXPECT_EQ(reel1.tops[0], -32400 + 1155);
    EXPECT_EQ(reel1.tops[6], -28845) << "the seventh and last tick of phase 1";
    EXPECT_EQ(reel1.tops[7], -28560) << "the overshoot position less the first settle move";
    EXPECT_EQ(reel1.tops.back(), -29700);
    EXPECT_EQ(reel1.tops.size(), 7u + 20u);
}

struct ScatterSoundCase {
    const char* what;
    std::vector<int> stops;
    std::vector<std::string> sounds;
};

class ScatterStopSounds : public GameTest, public testing::WithParamInterface<ScatterSoundCase> {};

TEST_P(ScatterStopSounds, FollowTheReelsStopSounds)
{
    setBank(100);
    play(1, 1, GetParam().stops);
    std::vector<std::string> sounds = fake.sound.played();
    // The win tune is removed so that only stop sounds are compared.
    sounds.erase(std::remove_if(sounds.begin(), sounds.end(),
                                [](const std::string& s) { return s == "RESOURCE_ID_109"; }),
                 sounds.end());
    std::vector<std::string> expected;
    for (const std::string& s : GetParam().sounds)
        expected.push_back("RESOURCE_ID_" + s);
    EXPECT_EQ(sounds, expected);
}

// A scatter on reel 3 adds two of sound 116 after its stop. Scatters on reels 4 and 5 together add
// two of 117 after reel 4's stop and 118 after reel 5's. One alone on reel 4 or 5 adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Scatters, ScatterStopSounds,
    testing::Values(
        ScatterSoundCase{"reel 3 alone: twice", {10, 11, 1, 10, 10}, {"113", "113", "113", "116", "116", "113", "113"}},
        ScatterSoundCase{"reel 4 alone: none", {10, 11, 10, 6, 10}, {"113", "113", "113", "113", "113"}},
        ScatterSoundCase{"reels 4 and 5", {10, 11, 10, 6, 8}, {"113", "113", "113", "113", "117", "117", "113", "118"}},
        ScatterSoundCase{"reel 5 alone: none", {10, 11, 10, 10, 8}, {"113", "113", "113", "113", "113"}}),
    [](const testing::TestParamInfo<ScatterSoundCase>& c) { return std::to_string(c.index); });

} // namespace
