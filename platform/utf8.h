#pragma once

#include <string_view>
#include <vector>

// The text of captions and text boxes is UTF-8; where a character's code matters (the
// characters a text box holds, the keys typed into it) the text is read one character
// at a time.
namespace platform::utf8 {

struct Character {
    char32_t code;
    std::string_view bytes;
};

// The characters of a text, first to last. A byte that begins no well-formed sequence
// (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence) counts
// as one character, U+FFFD.
std::vector<Character> characters(std::string_view text);

} // namespace platform::utf8
