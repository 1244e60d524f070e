/*
 * These tests cover decodePlayerRecord and encodePlayerRecord, which convert between playerrec and
 * a record of RecordLength bytes. The record holds a little-endian 16-bit tag (8 for text, 0 for
 * empty), then, for text, a 16-bit name length and ISO-8859-1 name bytes, then five 32-bit counts
 * and two 16-bit settings. A bad tag or name length throws a RuntimeError carrying the matching
 * ErrorNumber. Missing bytes read as zero, bytes past the fields are ignored, and encoding then
 * decoding gives the value back.
 */
#include "machine/player_record.h"
#include "platform/runtime_error.h"
#include "tests/player_books.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using machine::decodePlayerRecord;
using machine::encodePlayerRecord;
using machine::playerrec;
using platform::Bytes;
using platform::ErrorNumber;
using platform::RuntimeError;
using testing::Property;
using testing::Throws;

// These extremes let the round trip check every 32-bit count at both ends of its range.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// resize pads a short list with zeros and cuts a long one at RecordLength.
Bytes recordOf(Bytes bytes)
{
    bytes.resize(machine::RecordLength, 0);
    return bytes;
}

// Ace with 500 credits, as the file holds it.
const Bytes aceRecord = recordOf({
    0x08, 0x00,             // 0-1   tag: text
    0x03, 0x00,             // 2-3   name length 3
    0x41, 0x63, 0x65,       // 4-6   "Ace"
    0x07, 0x00, 0x00, 0x00, // 7-10  gamesplayed 7
    0xF4, 0x01, 0x00, 0x00, // 11-14 bank 500
    0xD2, 0x04, 0x00, 0x00, // 15-18 totalwon 1234
    0xD0, 0x07, 0x00, 0x00, // 19-22 totalwagered 2000
    0x58, 0x02, 0x00, 0x00, // 23-26 totalinvested 600
    0x04, 0x00,             // 27-28 speed 4
    0x01, 0x00,             // 29-30 wincounteron 1
});
// Fields in record order, with name first and wincounteron last.
const playerrec ace{"Ace", 7, 500, 1234, 2000, 600, 4, 1};

// A record with an empty name and the given speed and win-counter setting.
Bytes emptyNameRecord(std::uint8_t speedLow, std::uint8_t speedHigh, std::uint8_t winLow,
                      std::uint8_t winHigh)
{
    // An empty tag has no length field, so the numbers start at byte 2.
    return recordOf({
        0x00, 0x00,             // 0-1   tag: empty
        0x01, 0x00, 0x00, 0x00, // 2-5   gamesplayed 1
        0x02, 0x00, 0x00, 0x00, // 6-9   bank 2
        0x03, 0x00, 0x00, 0x00, // 10-13 totalwon 3
        0x04, 0x00, 0x00, 0x00, // 14-17 totalwagered 4
        0x05, 0x00, 0x00, 0x00, // 18-21 totalinvested 5
        speedLow, speedHigh,    // 22-23 speed
        winLow, winHigh,        // 24-25 wincounteron
    });
}

TEST(PlayerRecordDecode, TextNameAndNumbersAfterIt)
{
    EXPECT_EQ(decodePlayerRecord(aceRecord), ace);
}

TEST(PlayerRecordDecode, EmptyTagGivesEmptyNameAndNumbersFromByteTwo)
{
    EXPECT_EQ(decodePlayerRecord(emptyNameRecord(0x08, 0x00, 0x01, 0x00)),
              (playerrec{"", 1, 2, 3, 4, 5, 8, 1}));
}

TEST(PlayerRecordDecode, TextTagWithLengthZeroIsTheEmptyName)
{
    const Bytes record = recordOf({
        0x08, 0x00,             // 0-1   tag: text
        0x00, 0x00,             // 2-3   name length 0
        0x09, 0x00, 0x00, 0x00, // 4-7   gamesplayed 9
        0x64, 0x00, 0x00, 0x00, // 8-11  bank 100
    });

    // Fields not given in the braces are zero, which matches the zero padding of recordOf.
    EXPECT_EQ(decodePlayerRecord(record), (playerrec{"", 9, 100}));
}

TEST(PlayerRecordDecode, NameBytesAreIso8859_1)
{
    const Bytes record = recordOf({
        0x08, 0x00,       // 0-1 tag: text
        0x04, 0x00,       // 2-3 name length 4
        'Z', 'o', 0xEB, 0xFF, // 4-7 "Zo", e with diaeresis, y with diaeresis
    });

    // The bytes 0xEB and 0xFF decode to U+00EB and U+00FF in the name string.
    EXPECT_EQ(decodePlayerRecord(record).name, "Zo\u00EB\u00FF");
}

TEST(PlayerRecordDecode, SpeedsTheReelsHaveNoStepForReadAsTheFastest)
{
    struct SpeedCase {
        std::uint8_t low, high;
        std::int16_t read;
    };
    // Only 0, 1, 2, 4, 8 and 10 are kept. Any other stored value reads as 1, including 3, 11, 256
    // and the negatives.
    for (const SpeedCase c : {
             SpeedCase{0x00, 0x00, 0}, // never set: the callers pick their default
             SpeedCase{0x01, 0x00, 1},
             SpeedCase{0x02, 0x00, 2},
             SpeedCase{0x04, 0x00, 4},
             SpeedCase{0x08, 0x00, 8},
             SpeedCase{0x0A, 0x00, 10},
             SpeedCase{0x03, 0x00, 1},
             SpeedCase{0x0B, 0x00, 1},
             SpeedCase{0x00, 0x01, 1}, // 256
             SpeedCase{0xFF, 0x7F, 1}, // 32767
             SpeedCase{0xFF, 0xFF, 1}, // -1
             SpeedCase{0x00, 0x80, 1}, // -32768
         }) {
        SCOPED_TRACE(testing::Message() << "stored bytes " << int(c.low) << " " << int(c.high));
        EXPECT_EQ(decodePlayerRecord(emptyNameRecord(c.low, c.high, 0x00, 0x00)).speed, c.read);
    }
}

TEST(PlayerRecordDecode, WinCounterSettingIsTakenAsStored)
{
    EXPECT_EQ(decodePlayerRecord(emptyNameRecord(0x01, 0x00, 0x07, 0x00)).wincounteron, 7);
    // No range is applied: 0xFFFF reads as the signed 16-bit value -1.
    EXPECT_EQ(decodePlayerRecord(emptyNameRecord(0x01, 0x00, 0xFF, 0xFF)).wincounteron, -1);
}

// what names the test instance; record is decoded and must raise error.
struct DamagedCase {
    const char* what;
    Bytes record;
    ErrorNumber error;
};

class PlayerRecordDamaged : public testing::TestWithParam<DamagedCase> {};

TEST_P(PlayerRecordDamaged, RaisesARunTimeError)
{
    // Throws matches only a RuntimeError whose number() equals the case's error.
    EXPECT_THAT([&] { decodePlayerRecord(GetParam().record); },
                Throws<RuntimeError>(Property(&RuntimeError::number, GetParam().error)));
}

// Any tag other than 0 or 8 fails, including 8 stored high byte first, which reads as 2048. Name
// lengths of 13, 32767 and -1 fail, while the 12-character name in the round trip passes. In the
// three-byte case the missing high byte reads as 0, so the length is 13.
INSTANTIATE_TEST_SUITE_P(
    Records, PlayerRecordDamaged,
    testing::Values(
        DamagedCase{"tag_1", recordOf({0x01, 0x00}), ErrorNumber::TypeMismatch},
        DamagedCase{"tag_9", recordOf({0x09, 0x00, 0x03, 0x00, 'A', 'c', 'e'}),
                    ErrorNumber::TypeMismatch},
        DamagedCase{"tag_minus_1", recordOf({0xFF, 0xFF}), ErrorNumber::TypeMismatch},
        DamagedCase{"tag_8_big_endian", recordOf({0x00, 0x08, 0x00, 0x03, 'A', 'c', 'e'}),
                    ErrorNumber::TypeMismatch},
        DamagedCase{"name_length_13", recordOf({0x08, 0x00, 0x0D, 0x00}),
                    ErrorNumber::BadRecordLength},
        DamagedCase{"name_length_32767", recordOf({0x08, 0x00, 0xFF, 0x7F}),
                    ErrorNumber::BadRecordLength},
        DamagedCase{"name_length_minus_1", recordOf({0x08, 0x00, 0xFF, 0xFF}),
                    ErrorNumber::BadRecordLength},
        DamagedCase{"one_byte_bad_tag", Bytes{0x05}, ErrorNumber::TypeMismatch},
        DamagedCase{"three_bytes_name_length_13", Bytes{0x08, 0x00, 0x0D},
                    ErrorNumber::BadRecordLength}),
    [](const testing::TestParamInfo<DamagedCase>& testCase) { return std::string(testCase.param.what); });

TEST(PlayerRecordDecode, MissingBytesReadAsZeros)
{
    EXPECT_EQ(decodePlayerRecord(Bytes{}), playerrec{});
    // The tag's missing high byte makes it 8, and the missing length reads as 0.
    EXPECT_EQ(decodePlayerRecord(Bytes{0x08}), playerrec{}); // tag 8, length 0
    EXPECT_EQ(decodePlayerRecord(Bytes{0x00}), playerrec{});

    const Bytes firstTen(aceRecord.begin(), aceRecord.begin() + 10); // ends inside gamesplayed
    // Bytes 7 to 9 give gamesplayed 07 00 00, and the missing fourth byte reads as 0, so the
    // result is 7.
    EXPECT_EQ(decodePlayerRecord(firstTen), (playerrec{"Ace", 7}));

    const Bytes firstTwelve(aceRecord.begin(), aceRecord.begin() + 12); // bank's low byte only
    // Only bank's low byte 0xF4 is present, so bank reads as 244.
    EXPECT_EQ(decodePlayerRecord(firstTwelve), (playerrec{"Ace", 7, 0xF4}));
}

TEST(PlayerRecordDecode, BytesAfterTheRecordAreIgnored)
{
    Bytes oneMore = aceRecord;
    oneMore.push_back(0xFF);
    EXPECT_EQ(decodePlayerRecord(oneMore), ace);

    Bytes thousand = aceRecord;
    thousand.resize(1000, 0xFF);
    EXPECT_EQ(decodePlayerRecord(thousand), ace);
}

TEST(PlayerRecordDecode, BytesAfterTheLastFieldCarryNoMeaning)
{
    Bytes noisy = aceRecord;
    // wincounteron ends at byte 30, so bytes 31 onward can hold anything.
    std::fill(noisy.begin() + 31, noisy.end(), 0xA5);
    EXPECT_EQ(decodePlayerRecord(noisy), ace);
}

class PlayerRecordRoundTrip : public testing::TestWithParam<playerrec> {};

TEST_P(PlayerRecordRoundTrip, ReadsBackWhatWasWritten)
{
    EXPECT_EQ(decodePlayerRecord(encodePlayerRecord(GetParam())), GetParam());
}

// The cases cover extremes, a negative totalinvested, a negative wincounteron, a non-ASCII name
// and a name with an embedded NUL.
INSTANTIATE_TEST_SUITE_P(
    Records, PlayerRecordRoundTrip,
    testing::Values(playerrec{}, ace, playerrec{"aCE", 7, 500, 1234, 2000, 600, 4, 1},
                    playerrec{"mIxEd CaSe 1", Max32, Max32, Max32, Max32, Max32, 10, 1},
                    playerrec{"", Min32, Min32, Min32, Min32, Min32, 2, 0},
                    playerrec{"Zero Credit", 12, 0, 40, 300, -260, 8, 1},
                    playerrec{"Zo\u00EB", 1, 2, 3, 4, 5, 1, -3},
                    playerrec{std::string("a\0b", 3), 0, 0, 0, 0, 0, 0, 0}));

TEST(PlayerRecordRoundTrip, CharactersOutsideIso8859_1ReadBackAsQuestionMarks)
{
    // Each character outside ISO-8859-1, here Ł and €, is stored as one '?'.
    EXPECT_EQ(decodePlayerRecord(encodePlayerRecord(playerrec{"\u0141ukasz \u20AC"})).name,
              "?ukasz ?");
}

} // namespace
