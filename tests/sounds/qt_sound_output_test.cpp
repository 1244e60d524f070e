#include "assets/sounds/sound_set.h"
#include "platform/qt/qt_sound_output.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using platform::qt::SoundFeed;
using Samples = std::vector<std::int16_t>;

// Reads `frames` stereo frames from the feed, as the audio sink would.
Samples pull(SoundFeed& feed, std::size_t frames) {
    Samples out(frames * 2, 12345);
    const auto read = feed.read(reinterpret_cast<char*>(out.data()), static_cast<qint64>(out.size() * 2));
    EXPECT_EQ(read, static_cast<qint64>(out.size() * 2)) << "the feed always answers in full";
    return out;
}

TEST(SoundFeed, GivesSilenceWhenNothingPlays) {
    SoundFeed feed;
    EXPECT_EQ(pull(feed, 3), Samples(6, 0));
}

TEST(SoundFeed, GivesTheSoundThenSilenceForEver) {
    SoundFeed feed;
    feed.start({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(pull(feed, 2), (Samples{1, 2, 3, 4}));
    EXPECT_EQ(pull(feed, 3), (Samples{5, 6, 0, 0, 0, 0}));
    EXPECT_EQ(pull(feed, 1), (Samples{0, 0}));
}

TEST(SoundFeed, ANewSoundCutsOffTheOnePlaying) {
    SoundFeed feed;
    feed.start({1, 1, 2, 2, 3, 3});
    pull(feed, 1);
    feed.start({7, 7, 8, 8});
    EXPECT_EQ(pull(feed, 3), (Samples{7, 7, 8, 8, 0, 0}));
}

TEST(SoundFeed, ClearingLeavesSilence) {
    SoundFeed feed;
    feed.start({1, 1, 2, 2, 3, 3});
    pull(feed, 1);
    feed.clear();
    EXPECT_EQ(pull(feed, 2), Samples(4, 0));
}

TEST(SoundFeed, HandsOutWholeFramesOnly) {
    SoundFeed feed;
    feed.start({1, 2, 3, 4});
    char bytes[6] = {};
    EXPECT_EQ(feed.read(bytes, 6), 4) << "a stereo 16-bit frame is 4 bytes";
    EXPECT_EQ(pull(feed, 1), (Samples{3, 4}));
}

// The output itself, where no sound server can be reached: it must neither block nor
// fail, whatever it is asked.
class QtSoundOutputWithoutServer : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // A server address where none listens, so that the test does not depend on
        // whether a sound server happens to run on this machine.
        setenv("PULSE_SERVER", "unix:/nonexistent/zarno-no-sound-server", 1);
        static int argc = 1;
        static char name[] = "tests_sounds";
        static char* argv[] = {name, nullptr};
        application_ = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete application_;
        application_ = nullptr;
    }

    static inline QCoreApplication* application_ = nullptr;
};

TEST_F(QtSoundOutputWithoutServer, PlaysAndStopsWithoutBlockingOrFailing) {
    platform::qt::QtSoundOutput output;
    output.play(sounds::makeSound(104));
    output.play(sounds::makeSound(113));
    output.play({});                      // not a WAVE image at all
    output.play(sounds::makeSound(110));
    output.stop();
    output.stop();
}

TEST_F(QtSoundOutputWithoutServer, CanBeMadeAndEndedAgain) {
    for (int i = 0; i < 3; ++i) {
        platform::qt::QtSoundOutput output;
        output.play(sounds::makeSound(109));
    }
}

} // namespace
