#pragma once

#include "platform/services.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One player's record as a player file holds it: the name, the statistics and the two
// settings, and their 40-byte little-endian layout.
namespace machine {

struct playerrec {
    std::string name; // UTF-8; empty while the slot has no player
    std::int32_t gamesplayed = 0;
    std::int32_t bank = 0;
    std::int32_t totalwon = 0;
    std::int32_t totalwagered = 0;
    std::int32_t totalinvested = 0;
    std::int16_t speed = 0; // reel-speed code 1, 2, 4, 8 or 10; 0 = never set
    std::int16_t wincounteron = 0;

    bool operator==(const playerrec&) const = default;
};

inline constexpr std::size_t RecordLength = 40;
// 2 (tag) + 2 (length) + 12 + 24 (the numbers) = 40: the longest name that fits.
inline constexpr std::size_t MaxNameLength = 12;
// The name is stored in ISO-8859-1: the characters U+0000 to U+00FF.
inline constexpr char32_t HighestNameCharacter = 0xFF;

// The record's 40 bytes: the name tag (0 empty, 8 text), for text the length and the
// name in ISO-8859-1 (a character outside it becomes '?'), the seven numbers, then
// zero bytes. A name longer than MaxNameLength raises BadRecordLength.
platform::Bytes encodePlayerRecord(const playerrec& record);

// Reads a record of any length: missing bytes count as zeros, bytes past the record
// are ignored. A tag other than 0 and 8 raises TypeMismatch, a name length that does
// not fit the record BadRecordLength. A speed the reels have no step for reads as 1.
playerrec decodePlayerRecord(const platform::Bytes& record);

} // namespace machine
