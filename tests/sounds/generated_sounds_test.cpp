/*
 * Checks every sound the program synthesises against a table of expected formats and lengths,
 * using value-parameterised tests that share one cached image per sound number. The cache feeds
 * formatOf, which parses the WAVE header, and samples, which turns the data chunk into fractions
 * of full scale. The tests check the header and chunk layout, loudness, centring and silence at
 * both ends, and that the program's resource carries the same bytes. Further tests check that
 * synthesis repeats byte for byte, that no two sounds share samples, and that the strongest
 * frequency of sounds 114 to 118 rises step by step.
 */
#include "assets/sounds/sound_set.h"
#include "platform/wave_image.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The machine's sound table: format and length (in hundredths of a second) of each sound.
struct Expected {
    // Passed to makeSound and used to build the resource name and the test name.
    int number;
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint16_t bits;
    // Length of the data chunk, rounded to the nearest hundredth of a second.
    long hundredths;
};

// Eighteen entries, 101 to 118, and each one becomes an instance of every GeneratedSound test.
constexpr Expected table[] = {
    {101, 11025, 1, 8, 530},  {102, 11025, 1, 8, 302},  {103, 11025, 1, 8, 139},  {104, 11025, 1, 8, 203},
    {105, 11025, 1, 8, 2283}, {106, 11025, 1, 8, 68},   {107, 11025, 1, 8, 35},   {108, 11025, 1, 8, 116},
    {109, 11025, 1, 8, 50},   {110, 44100, 2, 16, 34},  {111, 44100, 2, 16, 57},  {112, 11025, 1, 8, 1295},
    {113, 44100, 2, 16, 28},  {114, 22050, 1, 8, 22},   {115, 22050, 1, 8, 23},   {116, 22050, 1, 8, 34},
    {117, 22050, 1, 8, 35},   {118, 22050, 1, 8, 26},
};

// googletest finds this overload by argument-dependent lookup, so failure messages name the sound
// instead of dumping the struct's bytes.
void PrintTo(const Expected& expected, std::ostream* out) { *out << "sound " << expected.number; }

// Each sound is synthesised once for all the tests.
const Bytes& image(int number) {
    // Filled on the first request for each number. References into a std::map stay valid as
    // entries are added, so callers may keep the returned reference.
    static std::map<int, Bytes> images;
    auto found = images.find(number);
    if (found == images.end()) {
        found = images.emplace(number, sounds::makeSound(number)).first;
    }
    return found->second;
}

// Throws instead of returning an optional, so a test that uses it fails with a message naming the
// sound.
platform::WaveFormat formatOf(int number) {
    const auto format = platform::readWave(image(number));
    if (!format) {
        throw std::runtime_error("sound " + std::to_string(number) + " is not a readable WAVE image");
    }
    return *format;
}

// Every sample of every channel, as a fraction of full scale.
std::vector<double> samples(int number) {
    const Bytes& bytes = image(number);
    const auto format = formatOf(number);
    std::vector<double> out;
    // Steps one sample at a time, so the channels of a frame come out interleaved in order: one
    // byte for 8-bit, two for 16-bit.
    for (std::size_t at = format.dataOffset; at < format.dataOffset + format.dataSize; at += format.bitsPerSample / 8u) {
        if (format.bitsPerSample == 8) {
            // 8-bit WAVE samples are unsigned with 128 as zero: 0 gives -1.0, 128 gives 0.0 and
            // 255 gives 0.9921875.
            out.push_back((bytes[at] - 128) / 128.0);
        } else {
            // 16-bit samples are signed little-endian: bytes 0x00, 0x80 give -32768, which is
            // -1.0.
            out.push_back(static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8)) / 32768.0);
        }
    }
    return out;
}

std::uint32_t u32At(const Bytes& bytes, std::size_t at) {
    // Little-endian read of four bytes; the caller must make sure that at + 3 lies inside the
    // vector.
    return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24));
}

class GeneratedSound : public testing::TestWithParam<Expected> {};

TEST_P(GeneratedSound, HasTheFormatAndLengthOfTheTable) {
    const Expected& expected = GetParam();
    const auto format = formatOf(expected.number);
    EXPECT_EQ(format.sampleRate, expected.rate);
    EXPECT_EQ(format.channels, expected.channels);
    EXPECT_EQ(format.bitsPerSample, expected.bits);
    // For sound 110 this is 44100 * 2 * 2 = 176400 bytes a second, so 34 hundredths means a data
    // size of about 59976 bytes.
    const double bytesPerSecond = expected.rate * expected.channels * (expected.bits / 8.0);
    EXPECT_EQ(std::lround(static_cast<double>(format.dataSize) / bytesPerSecond * 100.0), expected.hundredths);
}

TEST_P(GeneratedSound, CarriesItsChunksInOrderEachOnAnEvenOffset) {
    const int number = GetParam().number;
    const Bytes& bytes = image(number);
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size counts everything after the size field itself, which is the whole image less
    // its first eight bytes.
    EXPECT_EQ(u32At(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    std::vector<std::string> ids;
    std::size_t at = 12;
    // Each pass reads one chunk header of eight bytes, the four-character id and then the body
    // size.
    while (at + 8 <= bytes.size()) {
        EXPECT_EQ(at % 2, 0u);
        ids.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::uint32_t size = u32At(bytes, at + 4);
        // An odd body is followed by one pad byte, so a 5-byte chunk moves the cursor 8 + 5 + 1 =
        // 14 bytes.
        at += 8 + size + size % 2;
    }
    EXPECT_EQ(at, bytes.size()) << "the last chunk ends where the image does";
    // Only sounds 102 and 104 carry chunks besides fmt and data, and the order of their chunks is
    // checked as well.
    const std::map<int, std::vector<std::string>> special{
        {102, {"fmt ", "data", "LIST"}},
        {104, {"DISP", "LIST", "fmt ", "data"}},
    };
    const auto found = special.find(number);
    const std::vector<std::string> plain{"fmt ", "data"};
    EXPECT_EQ(ids, found != special.end() ? found->second : plain);
}

TEST_P(GeneratedSound, IsLoudButNeverClips) {
    const auto s = samples(GetParam().number);
    ASSERT_FALSE(s.empty());
    const auto [low, high] = std::minmax_element(s.begin(), s.end());
    // The peak is the larger magnitude of the most negative and the most positive sample.
    const double peak = std::max(-*low, *high);
    EXPECT_LT(peak, 0.95) << "no sample reaches full scale";
    EXPECT_GT(peak, 0.5);
}

TEST_P(GeneratedSound, IsCentredAndBeginsAndEndsInSilence) {
    const auto s = samples(GetParam().number);
    ASSERT_FALSE(s.empty());
    double sum = 0.0;
    for (const double v : s) {
        sum += v;
    }
    // The mean of all samples must lie within 1% of full scale from zero.
    EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.01) << "8-bit sounds centre on 128";
    EXPECT_LT(std::abs(s.front()), 0.02);
    EXPECT_LT(std::abs(s.back()), 0.02);
}

TEST_P(GeneratedSound, IsCarriedByTheProgramUnderItsResourceName) {
    const int number = GetParam().number;
    // The ':' prefix makes QFile read from the Qt resources compiled into the program, not from
    // disk.
    QFile resource(QStringLiteral(":/WAVE/RESOURCE_ID_%1").arg(number));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray carried = resource.readAll();
    EXPECT_EQ(Bytes(carried.begin(), carried.end()), image(number));
}

INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedSound, testing::ValuesIn(table),
                         [](const testing::TestParamInfo<Expected>& param) {
                             // Gives instance names such as Sound101.
                             return "Sound" + std::to_string(param.param.number);
                         });

TEST(GeneratedSounds, AreTheSameBytesEveryTime) {
    for (const auto& expected : table) {
        // A fresh synthesis is compared with the cached one, so any state carried between calls to
        // makeSound would show here.
        EXPECT_EQ(sounds::makeSound(expected.number), image(expected.number)) << expected.number;
    }
}

TEST(GeneratedSounds, NoTwoShareTheirSamples) {
    for (const auto& a : table) {
        for (const auto& b : table) {
            // Each unordered pair is compared once: 18 * 17 / 2 = 153 comparisons.
            if (a.number < b.number) {
                EXPECT_NE(samples(a.number), samples(b.number)) << a.number << " and " << b.number;
            }
        }
    }
}

// The frequency, to 5 Hz, at which the sound is strongest (Goertzel's filter at each).
double strongestFrequency(int number) {
    // Goertzel's filter works on one frequency at a time. The coefficient is 2cos(2πf/rate), the
    // two-term recurrence runs over every sample, and the final expression gives the squared
    // magnitude at f. The loop tries 1160 frequencies, from 200 to 5995 Hz, and the strict
    // comparison keeps the lowest frequency when two powers tie.
    const auto s = samples(number);
    const double rate = formatOf(number).sampleRate;
    double best = 0.0;
    double bestPower = -1.0;
    for (double f = 200.0; f < 6000.0; f += 5.0) {
        const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * f / rate);
        double last = 0.0;
        double beforeLast = 0.0;
        for (const double x : s) {
            const double next = x + coefficient * last - beforeLast;
            beforeLast = last;
            last = next;
        }
        const double power = last * last + beforeLast * beforeLast - coefficient * last * beforeLast;
        if (power > bestPower) {
            bestPower = power;
            best = f;
        }
    }
    return best;
}

TEST(GeneratedSounds, ScatterStopsRiseInPitchFromReel1ToReel5) {
    double previous = 0.0;
    for (int number = 114; number <= 118; ++number) {
        const double frequency = strongestFrequency(number);
        // Each stop must be at least 10% higher than the one before it; the first is compared with
        // 0, so it passes whenever its frequency is above zero.
        EXPECT_GT(frequency, previous * 1.1) << "sound " << number;
        previous = frequency;
    }
}

} // namespace
