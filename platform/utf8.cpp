#include "platform/utf8.h"

namespace platform::utf8 {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The sequence's length and the bits its lead byte carries; 0 for a byte that leads none.
std::size_t sequenceLength(unsigned char lead, char32_t& bits)
{
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1Fu;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0Fu;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07u;
        return 4;
    }
    return 0;
}

} // namespace

std::vector<Character> characters(std::string_view text)
{
    std::vector<Character> read;
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]), code);
        for (std::size_t i = 1; i < length; ++i) {
            if (at + i >= text.size() || !continuation(static_cast<unsigned char>(text[at + i]))) {
                length = 0;
                break;
            }
            code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
        }
        if (length == 0) {
            code = Replacement;
            length = 1;
        }
        read.push_back({code, text.substr(at, length)});
        at += length;
    }
    return read;
}

} // namespace platform::utf8
