/*
 * Tests that encodePlayerRecord lays a player out as a fixed record of RecordLength bytes, whose
 * last byte is 39: a two-byte tag that is 0x08 for a named player and 0x00 for an empty name,
 * then, for a name only, a two-byte length and the name's bytes, then the five four-byte counts
 * and the two two-byte settings. Every number is little-endian two's complement. Names are cut
 * down to one ISO-8859-1 byte per character with '?' for what cannot be mapped, and a result
 * longer than twelve bytes throws BadRecordLength.
 */
#include "machine/player_record.h"
#include "platform/runtime_error.h"
#include "tests/player_books.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

namespace {

using machine::encodePlayerRecord;
using machine::playerrec;
using platform::Bytes;
using platform::ErrorNumber;
using platform::RuntimeError;
using testing::Property;
using testing::Throws;

// The record as written: the given bytes, then zeros to byte 39.
Bytes recordOf(Bytes bytes)
{
    // Pads with zeros, so each expectation states only its meaningful prefix and still checks that
    // the tail stays zero.
    bytes.resize(machine::RecordLength, 0);
    return bytes;
}

// The numbers start at byte 4 + name length, so with "Ace" they start at byte 7.
TEST(PlayerRecordEncode, TextNamePutsTheNumbersAfterTheName)
{
    // Field order is name, gamesplayed, bank, totalwon, totalwagered, totalinvested, speed,
    // wincounteron; for example bank 500 is 0x01F4, written F4 01 00 00.
    const playerrec ace{"Ace", 7, 500, 1234, 2000, 600, 4, 1};

    EXPECT_EQ(encodePlayerRecord(ace), recordOf({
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
                                       }));
}

// An empty name writes no length field, so the numbers move five bytes earlier than for "Ace".
TEST(PlayerRecordEncode, EmptyNameIsTheEmptyTagWithNumbersFromByteTwo)
{
    // 0x01020304 shows the byte order: it comes out as 04 03 02 01.
    const playerrec nobody{"", 0x01020304, 10, 20, 30, 40, 2, 1};

    EXPECT_EQ(encodePlayerRecord(nobody), recordOf({
                                              0x00, 0x00,             // 0-1   tag: empty
                                              0x04, 0x03, 0x02, 0x01, // 2-5   gamesplayed
                                              0x0A, 0x00, 0x00, 0x00, // 6-9   bank 10
                                              0x14, 0x00, 0x00, 0x00, // 10-13 totalwon 20
                                              0x1E, 0x00, 0x00, 0x00, // 14-17 totalwagered 30
                                              0x28, 0x00, 0x00, 0x00, // 18-21 totalinvested 40
                                              0x02, 0x00,             // 22-23 speed 2
                                              0x01, 0x00,             // 24-25 wincounteron 1
                                          }));
}

// The longest allowed name leaves no padding: 4 + 12 + 5 x 4 + 2 x 2 = 40 bytes, so the
// expectation is the whole record rather than a recordOf prefix.
TEST(PlayerRecordEncode, TwelveCharacterNameFillsTheRecordToItsLastByte)
{
    // wincounteron 0x0201 gives the differing final bytes 01 02, so a truncated or misordered last
    // field would show.
    const playerrec longest{"ABCDEFGHIJKL", 1, 2, 3, 4, 5, 8, 0x0201};

    EXPECT_EQ(encodePlayerRecord(longest), (Bytes{
                                               0x08, 0x00,             // 0-1   tag: text
                                               0x0C, 0x00,             // 2-3   name length 12
                                               'A', 'B', 'C', 'D',     // 4-15  the name
                                               'E', 'F', 'G', 'H',     //
                                               'I', 'J', 'K', 'L',     //
                                               0x01, 0x00, 0x00, 0x00, // 16-19 gamesplayed 1
                                               0x02, 0x00, 0x00, 0x00, // 20-23 bank 2
                                               0x03, 0x00, 0x00, 0x00, // 24-27 totalwon 3
                                               0x04, 0x00, 0x00, 0x00, // 28-31 totalwagered 4
                                               0x05, 0x00, 0x00, 0x00, // 32-35 totalinvested 5
                                               0x08, 0x00,             // 36-37 speed 8
                                               0x01, 0x02,             // 38-39 wincounteron
                                           }));
}

// The bytes are raw bit patterns; -250 is 0xFFFFFF06, written 06 FF FF FF, and the int32 minimum
// is 0x80000000.
TEST(PlayerRecordEncode, NegativeNumbersAreTwosComplement)
{
    const playerrec inDebt{
        "", -1, 0, std::numeric_limits<std::int32_t>::min(), 0, -250, -1, -2};

    EXPECT_EQ(encodePlayerRecord(inDebt), recordOf({
                                              0x00, 0x00,             // 0-1   tag: empty
                                              0xFF, 0xFF, 0xFF, 0xFF, // 2-5   gamesplayed -1
                                              0x00, 0x00, 0x00, 0x00, // 6-9   bank 0
                                              0x00, 0x00, 0x00, 0x80, // 10-13 totalwon minimum
                                              0x00, 0x00, 0x00, 0x00, // 14-17 totalwagered 0
                                              0x06, 0xFF, 0xFF, 0xFF, // 18-21 totalinvested -250
                                              0xFF, 0xFF,             // 22-23 speed -1
                                              0xFE, 0xFF,             // 24-25 wincounteron -2
                                          }));
}

// One row of the parameterised name test, where what also becomes the test's name.
struct NameCase {
    const char* what;
    std::string name; // UTF-8, as the program holds it
    Bytes nameBytes;  // length and characters as the file holds them
};

class PlayerRecordNameEncoding : public testing::TestWithParam<NameCase> {};

// Only the tag, the length and the name bytes are compared, since the numbers' position depends on
// the name's length.
TEST_P(PlayerRecordNameEncoding, OneByteOfIso8859_1PerCharacter)
{
    const NameCase& c = GetParam();
    Bytes expected{0x08, 0x00}; // tag: text
    expected.insert(expected.end(), c.nameBytes.begin(), c.nameBytes.end());

    // Only the name is set here; the rest of the record is not examined.
    const Bytes record = encodePlayerRecord(playerrec{c.name});

    // Checked first so that the prefix comparison below cannot read past a short record.
    ASSERT_EQ(record.size(), machine::RecordLength);
    EXPECT_EQ(Bytes(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
}

// Characters above U+00FF become one '?' whatever their UTF-8 length (the euro sign and the
// emoji). Each byte of a malformed sequence becomes its own '?' (the overlong and surrogate
// cases). The length field counts output bytes, so twelve two-byte é make 0x0C.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerRecordNameEncoding,
    testing::Values(
        NameCase{"case kept", "aCe", {0x03, 0x00, 'a', 'C', 'e'}},
        NameCase{"e with diaeresis", "Zo\u00EB", {0x03, 0x00, 'Z', 'o', 0xEB}},
        NameCase{"last Latin-1 character", "\u00FF", {0x01, 0x00, 0xFF}},
        NameCase{"first character past Latin-1", "\u0100x", {0x02, 0x00, '?', 'x'}},
        NameCase{"Polish L with stroke", "\u0141ukasz", {0x06, 0x00, '?', 'u', 'k', 'a', 's', 'z'}},
        NameCase{"euro sign, three UTF-8 bytes", "\u20AC5", {0x02, 0x00, '?', '5'}},
        NameCase{"emoji, four UTF-8 bytes", "A\U0001F600", {0x02, 0x00, 'A', '?'}},
        NameCase{"stray continuation byte", "A\x80" "B", {0x03, 0x00, 'A', '?', 'B'}},
        NameCase{"cut-off sequence at the end", "AB\xC3", {0x03, 0x00, 'A', 'B', '?'}},
        NameCase{"overlong form of A", "\xC1\x81", {0x02, 0x00, '?', '?'}},
        NameCase{"surrogate half", "\xED\xA0\x80", {0x03, 0x00, '?', '?', '?'}},
        NameCase{"twelve two-byte characters",
                 "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9",
                 {0x0C, 0x00, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9,
                  0xE9}}),
    [](const testing::TestParamInfo<NameCase>& testCase) {
        // GoogleTest parameter names may hold only letters, digits and underscores, so "case kept"
        // becomes "case_kept".
        std::string name;
        for (const char c : std::string(testCase.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The limit applies after conversion: thirteen é is 26 UTF-8 bytes but 13 output bytes, and a
// stray byte after twelve letters adds a thirteenth '?'.
TEST(PlayerRecordEncode, NameOfMoreThanTwelveCharactersIsRefused)
{
    for (const std::string& name : {
             std::string("ABCDEFGHIJKLM"),         // 13 characters
             std::string("ABCDEFGHIJKLMNOPQRSTU"), // 21 characters
             std::string("\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"
                         "\u00E9\u00E9"),     // 13 two-byte characters
             std::string("ABCDEFGHIJKL\x80"), // 12 and a malformed byte
         }) {
        // Names which of the loop's names failed.
        SCOPED_TRACE(name);
        // The call is wrapped in a lambda so Throws can run it, and Property checks the error's
        // number, not just its type.
        EXPECT_THAT([&] { encodePlayerRecord(playerrec{name, 1, 500}); },
                    Throws<RuntimeError>(
                        Property(&RuntimeError::number, ErrorNumber::BadRecordLength)));
    }
}

} // namespace
