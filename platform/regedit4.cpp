/*
 * Parses REGEDIT4 text into a RegistryStore in one forward pass. logicalLines first trims each
 * physical line and joins continued ones; readRegedit4 then checks the header and walks the lines,
 * and each bracketed line chooses the key that later value lines go to. readValue splits a value
 * line into name and data, and valueData picks the form (quoted text, dword, or hex with an
 * optional type) and builds the bytes, using quoted, hexNumber and hexBytes as its small readers.
 * When any reader answers nothing, that line sets nothing.
 */
#include "platform/regedit4.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

std::string_view trimmed(std::string_view s)
{
    // Spaces, tabs and carriage returns count as blank, so CRLF line endings read like LF ones,
    // and an all-blank line becomes empty.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The text's lines, with a line that ends in ",\" joined to the next one.
std::vector<std::string> logicalLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string pending;
    bool continuing = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        // A last line with no '\n' is taken whole and empties the text, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        pending += line;
        continuing = pending.ends_with(",\\");
        if (continuing) {
            // Only the backslash is dropped and the comma stays, so "61,\" followed by "00" joins
            // as "61,00".
            pending.pop_back();
            continue;
        }
        lines.push_back(std::move(pending));
        pending.clear();
    }
    if (continuing)
        lines.push_back(std::move(pending)); // cut off in the middle: ends in ',' and reads as bad
    return lines;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A number of 1 to 8 hex digits.
std::optional<std::uint32_t> hexNumber(std::string_view s)
{
    if (s.empty() || s.size() > 8)
        return std::nullopt;
    std::uint32_t n = 0;
    for (char c : s) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        // At most eight digits, so no bits are shifted out: "0000002a" gives 42.
        n = n << 4 | static_cast<std::uint32_t>(d);
    }
    return n;
}

// A quoted text at the start of `s`, with \\ and \" unescaped; `s` moves past it.
std::optional<std::string> quoted(std::string_view& s)
{
    if (!s.starts_with('"'))
        return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '"') {
            s.remove_prefix(i + 1);
            return text;
        }
        if (s[i] == '\\') {
            // Any other escape, or a backslash as the last character, makes the whole text
            // unreadable.
            if (++i == s.size() || (s[i] != '\\' && s[i] != '"'))
                return std::nullopt;
        }
        text += s[i];
    }
    // No closing quote: nothing is answered, and `s` is left where it was.
    return std::nullopt;
}

// Comma-separated bytes of two hex digits each; an empty list is no data.
std::optional<Bytes> hexBytes(std::string_view s)
{
    Bytes bytes;
    // This is checked before the loop, because the loop would reject an empty field as a byte that
    // is not two digits long; "hex:" with nothing after it gives empty data.
    if (trimmed(s).empty())
        return bytes;
    while (true) {
        const auto comma = s.find(',');
        const std::string_view byte = trimmed(s.substr(0, comma));
        // Each byte must be exactly two digits, so "1,2" or "abc" rejects the whole list, and a
        // trailing comma leaves an empty last field that rejects too.
        if (byte.size() != 2 || hexDigit(byte[0]) < 0 || hexDigit(byte[1]) < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(hexDigit(byte[0]) << 4 | hexDigit(byte[1])));
        if (comma == std::string_view::npos)
            return bytes;
        s.remove_prefix(comma + 1);
    }
}

// The data after the '=' of a value line.
std::optional<RegistryStore::Value> valueData(std::string_view s)
{
    if (s.starts_with('"')) {
        const auto text = quoted(s);
        // Anything but blanks after the closing quote rejects the line.
        if (!text || !trimmed(s).empty())
            return std::nullopt;
        return RegistryStore::textValue(*text);
    }
    if (s.starts_with("dword:")) {
        const auto n = hexNumber(trimmed(s.substr(6)));
        if (!n)
            return std::nullopt;
        Bytes lowByteFirst;
        // The number is stored low byte first: 0x2a becomes 2a,00,00,00.
        for (int shift = 0; shift < 32; shift += 8)
            lowByteFirst.push_back(static_cast<std::uint8_t>(*n >> shift));
        return RegistryStore::Value{Registry::Number, lowByteFirst};
    }
    std::uint32_t type = 3; // "hex:" alone: binary data
    if (s.starts_with("hex(")) {
        const auto close = s.find(')');
        // "hex(7):" gives type 7; "hex()" has no digits and "hex(7" has no ')', and both reject.
        const auto n = close == std::string_view::npos ? std::nullopt : hexNumber(s.substr(4, close - 4));
        if (!n)
            return std::nullopt;
        type = *n;
        s.remove_prefix(close + 1);
    } else if (s.starts_with("hex")) {
        // Plain "hex" leaves ':' next; any other letter after "hex" fails the ':' check below.
        s.remove_prefix(3);
    } else {
        return std::nullopt;
    }
    if (!s.starts_with(':'))
        return std::nullopt;
    const auto bytes = hexBytes(s.substr(1));
    if (!bytes)
        return std::nullopt;
    return RegistryStore::Value{type, *bytes};
}

// A value line: "name"=data, or @=data for the unnamed value.
void readValue(std::string_view line, RegistryStore::KeyId key, RegistryStore& store)
{
    std::string name;
    if (line.starts_with('@')) {
        line.remove_prefix(1);
    } else {
        const auto quotedName = quoted(line);
        if (!quotedName)
            return;
        name = *quotedName;
    }
    line = trimmed(line);
    if (!line.starts_with('='))
        return;
    // The data is trimmed, so blanks on either side of '=' are allowed.
    if (const auto value = valueData(trimmed(line.substr(1))))
        store.setValue(key, name, *value);
}

} // namespace

void readRegedit4(std::string_view text, RegistryStore& store)
{
    const std::vector<std::string> lines = logicalLines(text);
    auto line = lines.begin();
    // Blank lines before the header are skipped; the header itself must match exactly once it is
    // trimmed.
    while (line != lines.end() && line->empty())
        ++line;
    if (line == lines.end() || *line != "REGEDIT4")
        return;
    std::optional<RegistryStore::KeyId> key; // the section that values go to, if it read
    for (++line; line != lines.end(); ++line) {
        const std::string_view l = *line;
        // addKey answers nothing for a path outside the root or past the limits, so a bad section
        // empties `key` and its values are dropped until a later section reads. Lines that begin
        // with none of '[', '"' or '@' are passed over.
        if (l.starts_with('['))
            key = l.ends_with(']') ? store.addKey(l.substr(1, l.size() - 2)) : std::nullopt;
        else if (key && (l.starts_with('"') || l.starts_with('@')))
            readValue(l, *key, store);
    }
}

} // namespace platform
