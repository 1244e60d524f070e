#include "machine/player_record.h"

#include "platform/runtime_error.h"
#include "platform/utf8.h"
#include "reels/reel_speeds.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace machine {
namespace {

using platform::ErrorNumber;
using platform::RuntimeError;

constexpr std::int16_t EmptyNameTag = 0;
constexpr std::int16_t TextNameTag = 8;

// One byte per character: U+0000 to U+00FF as themselves, every other character and
// every byte that is not part of a well-formed sequence as '?'.
std::string utf8ToLatin1(std::string_view utf8)
{
    std::string latin1;
    for (const platform::utf8::Character& character : platform::utf8::characters(utf8))
        latin1 += character.code <= 0xFF ? static_cast<char>(character.code) : '?';
    return latin1;
}

std::string latin1ToUtf8(std::string_view latin1)
{
    std::string utf8;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x7F) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0u | (byte >> 6));
            utf8 += static_cast<char>(0x80u | (byte & 0x3Fu));
        }
    }
    return utf8;
}

void appendLittleEndian(platform::Bytes& out, std::uint32_t value, std::size_t byteCount)
{
    for (std::size_t i = 0; i < byteCount; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void append16(platform::Bytes& out, std::int16_t value)
{
    appendLittleEndian(out, static_cast<std::uint16_t>(value), 2);
}

void append32(platform::Bytes& out, std::int32_t value)
{
    appendLittleEndian(out, static_cast<std::uint32_t>(value), 4);
}

// Walks a record from its first byte. It holds exactly RecordLength bytes, the input's
// first ones padded with zeros; the name length check keeps every read inside it.
class RecordReader {
public:
    explicit RecordReader(const platform::Bytes& record)
    {
        std::copy_n(record.begin(), std::min(record.size(), RecordLength), bytes_.begin());
    }

    std::int16_t take16()
    {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(takeLittleEndian(2)));
    }

    std::int32_t take32() { return static_cast<std::int32_t>(takeLittleEndian(4)); }

    std::string takeText(std::size_t length)
    {
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return text;
    }

private:
    std::uint32_t takeLittleEndian(std::size_t byteCount)
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < byteCount; ++i)
            value |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += byteCount;
        return value;
    }

    std::array<std::uint8_t, RecordLength> bytes_{};
    std::size_t at_ = 0;
};

std::string takeName(RecordReader& reader)
{
    const std::int16_t tag = reader.take16();
    if (tag == EmptyNameTag)
        return {};
    if (tag != TextNameTag)
        throw RuntimeError(ErrorNumber::TypeMismatch);

    const std::int16_t length = reader.take16();
    if (length < 0 || static_cast<std::size_t>(length) > MaxNameLength)
        throw RuntimeError(ErrorNumber::BadRecordLength);
    return latin1ToUtf8(reader.takeText(static_cast<std::size_t>(length)));
}

// The reel scroll pauses for a time that grows with the speed code, so a damaged code
// could stall every step for many seconds; 0 (never set) is left for the callers.
// As the game's rules ask, any other speed outside the set reads as the fastest.
std::int16_t knownSpeed(std::int16_t stored)
{
    return stored == 0 || reels::reelSpeedOf(stored) ? stored : reels::FastestSpeed;
}

} // namespace

platform::Bytes encodePlayerRecord(const playerrec& record)
{
    const std::string name = utf8ToLatin1(record.name);
    if (name.size() > MaxNameLength)
        throw RuntimeError(ErrorNumber::BadRecordLength);

    platform::Bytes bytes;
    bytes.reserve(RecordLength);
    if (name.empty()) {
        append16(bytes, EmptyNameTag);
    } else {
        append16(bytes, TextNameTag);
        append16(bytes, static_cast<std::int16_t>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
    }
    append32(bytes, record.gamesplayed);
    append32(bytes, record.bank);
    append32(bytes, record.totalwon);
    append32(bytes, record.totalwagered);
    append32(bytes, record.totalinvested);
    append16(bytes, record.speed);
    append16(bytes, record.wincounteron);
    bytes.resize(RecordLength, 0);
    return bytes;
}

playerrec decodePlayerRecord(const platform::Bytes& record)
{
    RecordReader reader(record);
    playerrec decoded;
    decoded.name = takeName(reader);
    decoded.gamesplayed = reader.take32();
    decoded.bank = reader.take32();
    decoded.totalwon = reader.take32();
    decoded.totalwagered = reader.take32();
    decoded.totalinvested = reader.take32();
    decoded.speed = knownSpeed(reader.take16());
    decoded.wincounteron = reader.take16();
    return decoded;
}

} // namespace machine
