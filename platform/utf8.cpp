/*
 * Splits UTF-8 text into characters. characters walks the text, asks sequenceLength how many bytes
 * form a well-formed sequence at each place, and has codeOf decode them. Where no sequence is
 * well-formed, it takes a single byte as U+FFFD and goes on at the next byte. Each Character's
 * bytes view points into the caller's text, so it lasts only as long as that text.
 */
#include "platform/utf8.h"

namespace platform::utf8 {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool inRange(unsigned value, unsigned low, unsigned high)
{
    return value >= low && value <= high;
}

// Length of the well-formed sequence starting at `at`, or 0 when the bytes there do not
// form one (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
std::size_t sequenceLength(std::string_view text, std::size_t at)
{
    const auto byteAt = [&](std::size_t offset) {
        return static_cast<unsigned>(static_cast<unsigned char>(text[at + offset]));
    };
    const unsigned lead = byteAt(0);
    if (lead <= 0x7F)
        return 1;

    std::size_t length = 0;
    unsigned secondLow = 0x80;
    unsigned secondHigh = 0xBF;
    // The lead byte sets the length. 0xE0 and 0xF0 narrow the second byte to shut out overlong
    // forms, 0xED shuts out surrogates, and 0xF4 shuts out codes above U+10FFFF.
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0)
            secondLow = 0xA0;
        if (lead == 0xED)
            secondHigh = 0x9F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0)
            secondLow = 0x90;
        if (lead == 0xF4)
            secondHigh = 0x8F;
    } else {
        return 0;
    }

    // The length is checked against the text before any continuation byte is read, which keeps
    // byteAt inside the text.
    if (at + length > text.size() || !inRange(byteAt(1), secondLow, secondHigh))
        return 0;
    for (std::size_t offset = 2; offset < length; ++offset) {
        if (!inRange(byteAt(offset), 0x80, 0xBF))
            return 0;
    }
    return length;
}

// The bits of a well-formed sequence's character.
char32_t codeOf(std::string_view sequence)
{
    constexpr unsigned LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // LeadBits is indexed by the sequence's length. For E2 82 AC: 0xE2 & 0x0F gives 2, then
    // (2<<6)|0x02 gives 0x82, then (0x82<<6)|0x2C gives 0x20AC.
    char32_t code = static_cast<unsigned char>(sequence[0]) & LeadBits[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3Fu);
    return code;
}

} // namespace

std::vector<Character> characters(std::string_view text)
{
    std::vector<Character> read;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) {
            // Only one byte is skipped, so a well-formed sequence right after a stray byte is
            // still read.
            read.push_back({Replacement, text.substr(at, 1)});
            ++at;
            continue;
        }
        const std::string_view sequence = text.substr(at, length);
        read.push_back({codeOf(sequence), sequence});
        at += length;
    }
    return read;
}

} // namespace platform::utf8
