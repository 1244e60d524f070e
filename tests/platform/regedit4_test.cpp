/*
 * Feeds REGEDIT4 text through readRegedit4 into a RegistryStore, then reads it back through the
 * store's handle calls: openKey below Registry::LocalMachine, queryValue into a fixed buffer, and
 * closeKey. query wraps that sequence for one value and checks that each key it opens is closed
 * again. The tests cover each value form in the text, the keys implied above a section and data
 * larger than the buffer. They also cover malformed lines, the registry's name and depth limits,
 * text cut off at any point, and handles that are not open.
 */
#include "platform/regedit4.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using platform::Registry;
using platform::RegistryStore;

// Holds one queryValue outcome. The type stays 0 and the data stays empty unless the key opened
// and the value read.
struct Read {
    std::int32_t result;
    std::uint32_t type = 0;
    platform::Bytes data;
};

// Opens the key below HKEY_LOCAL_MACHINE and reads one value as the program does.
Read query(RegistryStore& store, const std::string& subKey, const std::string& name)
{
    Registry::Key key = 0;
    const std::int32_t opened = store.openKey(Registry::LocalMachine, subKey, 0, 0x2003F, key);
    if (opened != Registry::Success)
        return {opened, 0, {}};
    // query can read at most 1024 bytes of data, the size DataLongerThanTheBufferIsNotRead sits
    // right at.
    std::array<char, 1024> buffer{};
    // On the way in this is the buffer's size. On the way out it is the length queryValue reports,
    // which is used to cut the data only on Success.
    std::uint32_t length = buffer.size();
    Read read{};
    read.result = store.queryValue(key, name, read.type, buffer, length);
    if (read.result == Registry::Success)
        read.data.assign(buffer.begin(), buffer.begin() + length);
    // Closing is checked whatever the query gave, so every read also confirms that its handle was
    // still open.
    EXPECT_EQ(store.closeKey(key), Registry::Success);
    return read;
}

RegistryStore storeOf(std::string_view text)
{
    RegistryStore store;
    platform::readRegedit4(text, store);
    return store;
}

// Text values are stored with a terminating zero byte, so the expected bytes get one appended
// unless nul is false.
platform::Bytes bytes(std::string_view s, bool nul = true)
{
    platform::Bytes b(s.begin(), s.end());
    if (nul)
        b.push_back(0);
    return b;
}

// The lines end in CR LF. Multi runs onto the next line after a trailing backslash, and @ names
// the unnamed value, which query reads by an empty name.
const char* const Sample = "REGEDIT4\r\n"
                           "\r\n"
                           "; a comment\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
                           "\"PATH\"=\"/opt/tools/sys info;x/run\"\r\n"
                           "\"Quoted\"=\"a \\\"b\\\" \\\\ c\"\r\n"
                           "\"Number\"=dword:0000002a\r\n"
                           "\"Multi\"=hex(7):61,00,62,00,\\\r\n"
                           "  00,00\r\n"
                           "\"Binary\"=hex:01,ff\r\n"
                           "\"Empty\"=hex:\r\n"
                           "@=\"unnamed\"\r\n"
                           "\r\n"
                           "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                           "\"Elsewhere\"=\"x\"\r\n";

TEST(Regedit4, ReadsEachKindOfValue)
{
    RegistryStore store = storeOf(Sample);
    const std::string key = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    struct Case {
        const char* name;
        std::uint32_t type;
        platform::Bytes data;
    };
    // "path" finds the value written as PATH, so value names match regardless of case; "" reads
    // the @ value.
    const Case cases[] = {
        {"PATH", Registry::Text, bytes("/opt/tools/sys info;x/run")},
        {"path", Registry::Text, bytes("/opt/tools/sys info;x/run")},
        {"Quoted", Registry::Text, bytes("a \"b\" \\ c")},
        {"Number", Registry::Number, {0x2a, 0, 0, 0}},
        {"Multi", 7, {'a', 0, 'b', 0, 0, 0}},
        {"Binary", 3, {0x01, 0xff}},
        {"Empty", 3, {}},
        {"", Registry::Text, bytes("unnamed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = query(store, key, c.name);
        EXPECT_EQ(read.result, Registry::Success);
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.data, c.data);
    }
    // Every query closed its key, so the store is left with no open handles.
    EXPECT_EQ(store.openKeys(), 0u);
}

TEST(Regedit4, KeysAboveASectionExistAndOthersDoNot)
{
    RegistryStore store = storeOf(Sample);
    // A lower-case path still opens the key above the section, and a missing value there gives
    // NotFound rather than a failed open.
    EXPECT_EQ(query(store, "software\\microsoft", "x").result, Registry::NotFound) << "the key opens, the value is missing";
    Registry::Key key = 0;
    EXPECT_EQ(store.openKey(Registry::LocalMachine, "SOFTWARE\\Microsoft", 0, 0x2003F, key), Registry::Success);
    EXPECT_EQ(store.closeKey(key), Registry::Success);
    // "Shared" is only the start of the name "Shared Tools", not a key of its own, and key stays 0
    // after the failed open.
    EXPECT_EQ(store.openKey(Registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared", 0, 0x2003F, key), Registry::NotFound);
    EXPECT_EQ(key, 0u);
    // Software\Other exists only under HKEY_CURRENT_USER, so it is not found below LocalMachine,
    // and closing the zero key is refused.
    EXPECT_EQ(store.openKey(Registry::LocalMachine, "Software\\Other", 0, 0x2003F, key), Registry::NotFound);
    EXPECT_EQ(store.closeKey(key), Registry::InvalidHandle);
}

TEST(Regedit4, DataLongerThanTheBufferIsNotRead)
{
    // Fits holds 1023 characters plus its zero byte, which fills the 1024-byte buffer exactly.
    // Long holds 1024 characters plus its zero, one byte too many, so it gives MoreData.
    RegistryStore store = storeOf(std::string("REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"Long\"=\"") + std::string(1024, 'a')
                                  + "\"\n\"Fits\"=\"" + std::string(1023, 'a') + "\"\n");
    EXPECT_EQ(query(store, "K", "Fits").data.size(), 1024u);
    EXPECT_EQ(query(store, "K", "Long").result, Registry::MoreData);
}

// Each bad line sets nothing, and the lines after it still read.
TEST(Regedit4, BadLinesReadAsNoSuchKeyOrValue)
{
    struct Case {
        const char* what;
        std::string text;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"a truncated text", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"PATH\"=\"/usr/bin/to", "K", "PATH"},
        {"a truncated name", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"PAT", "K", "PAT"},
        {"a value without data", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"PATH\"=", "K", "PATH"},
        {"a value without '='", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"PATH\" \"x\"", "K", "PATH"},
        {"text after the closing quote", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"PATH\"=\"x\"y", "K", "PATH"},
        {"an unknown escape", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"PATH\"=\"a\\nb\"", "K", "PATH"},
        {"a section without its bracket", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K\n\"PATH\"=\"x\"", "K", "PATH"},
        {"a section of an unknown root", "REGEDIT4\n[HKEY_NOWHERE\\K]\n\"PATH\"=\"x\"", "K", "PATH"},
        {"a hex byte of one digit", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"B\"=hex:01,2", "K", "B"},
        {"a hex byte of three digits", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"B\"=hex:01,234", "K", "B"},
        {"a hex byte that is not hex", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"B\"=hex:0g", "K", "B"},
        {"a hex list cut off after its comma", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"B\"=hex:01,\\\n", "K", "B"},
        {"a type that is not hex", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"B\"=hex(z):01", "K", "B"},
        {"a type without its bracket", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"B\"=hex(2:01", "K", "B"},
        {"a number too long", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"N\"=dword:000000001", "K", "N"},
        {"a number that is not hex", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"N\"=dword:0000002x", "K", "N"},
        {"an unknown form", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"N\"=word:2", "K", "N"},
        {"no header", "[HKEY_LOCAL_MACHINE\\K]\n\"PATH\"=\"x\"", "K", "PATH"},
        {"another header", "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\K]\n\"PATH\"=\"x\"", "K", "PATH"},
        {"an empty text", "", "K", "PATH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good section follows each case, so a bad line that swallowed the lines after it or
        // stopped the reader shows as a missing After value.
        RegistryStore store = storeOf(c.text + "\n[HKEY_LOCAL_MACHINE\\After]\n\"Good\"=\"yes\"\n");
        const std::int32_t result = query(store, c.key, c.value).result;
        EXPECT_EQ(result, Registry::NotFound);
        // A text without the REGEDIT4 header reads nothing at all, so the After value is checked
        // only for texts that have one.
        if (std::string_view(c.text).starts_with("REGEDIT4")) {
            EXPECT_EQ(query(store, "After", "Good").data, bytes("yes"));
        }
    }
}

// A key path of `levels` key names below the root, each `length` characters long;
// `longName` makes the last one a character longer.
std::string keyPath(std::size_t levels, std::size_t length, bool longName = false)
{
    std::string path;
    for (std::size_t level = 1; level <= levels; ++level) {
        // For example, keyPath(2, 3, true) gives "kkk\kkkk": the names are joined by backslashes
        // and the last one has an extra k.
        path += (path.empty() ? "" : "\\") + std::string(length, 'k');
        if (longName && level == levels)
            path += 'k';
    }
    return path;
}

// The registry keeps key names of up to 255 characters and trees of up to 512 levels
// below the root: a section past either limit reads as a bad section line, and makes no
// key above it either.
TEST(Regedit4, ASectionPastTheRegistrysLimitsDoesNotRead)
{
    struct Case {
        const char* what;
        std::string path;
        bool reads;
    };
    // The cases sit on each side of both limits: 512 levels and 255 characters read, and one more
    // level or one more character does not.
    const Case cases[] = {
        {"512 levels", keyPath(512, 1), true},
        {"513 levels", keyPath(513, 1), false},
        {"60000 levels", keyPath(60000, 1), false},
        {"a name of 255 characters", keyPath(1, 255), true},
        {"a name of 256 characters", keyPath(1, 255, true), false},
        {"512 levels of 255 characters", keyPath(512, 255), true},
        {"512 levels, the last name 256 characters", keyPath(512, 255, true), false},
        {"513 levels of 255 characters", keyPath(513, 255), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegistryStore store = storeOf("REGEDIT4\n[HKEY_LOCAL_MACHINE\\" + c.path + "]\n\"V\"=\"x\"\n"
                                      + "[HKEY_LOCAL_MACHINE\\After]\n\"Good\"=\"yes\"\n");
        const Read read = query(store, c.path, "V");
        if (c.reads) {
            EXPECT_EQ(read.data, bytes("x"));
        } else {
            EXPECT_EQ(read.result, Registry::NotFound);
            Registry::Key key = 0;
            // Only the path's first name is opened, because a refused section must not have made
            // even its topmost key.
            EXPECT_EQ(store.openKey(Registry::LocalMachine, c.path.substr(0, c.path.find('\\')), 0, 0x2003F, key),
                      Registry::NotFound)
                << "the first key below the root was made";
        }
        // The good section after a refused one still reads, so a refused section stops only
        // itself.
        EXPECT_EQ(query(store, "After", "Good").data, bytes("yes"));
    }
}

// A file cut off anywhere reads without fault, and a text value only once its closing
// quote is in.
TEST(Regedit4, AFileCutOffAnywhereReadsWhatIsWhole)
{
    const std::string whole = Sample;
    const std::string pathLine = "\"PATH\"=\"/opt/tools/sys info;x/run\"";
    // This is the offset just past the PATH line's closing quote, before its line ending; from
    // there on the value must read.
    const std::size_t pathComplete = whole.find(pathLine) + pathLine.size();
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        RegistryStore store = storeOf(whole.substr(0, length));
        const Read read = query(store, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH");
        if (length >= pathComplete) {
            EXPECT_EQ(read.data, bytes("/opt/tools/sys info;x/run"));
        } else {
            // Before that point the key may or may not exist yet, so the test rules out only
            // success, not any particular code.
            EXPECT_NE(read.result, Registry::Success);
        }
    }
}

TEST(RegistryStore, HandlesThatAreNotOpenAreRefused)
{
    RegistryStore store;
    // setValue takes the root by its name at the front of the key path.
    store.setValue("HKEY_LOCAL_MACHINE\\K", "V", RegistryStore::textValue("x"));
    Registry::Key key = 0;
    // 12345 is neither a root key nor a handle that openKey returned.
    EXPECT_EQ(store.openKey(12345, "K", 0, 0x2003F, key), Registry::InvalidHandle);
    ASSERT_EQ(store.openKey(Registry::LocalMachine, "K", 0, 0x2003F, key), Registry::Success);
    EXPECT_EQ(store.closeKey(key), Registry::Success);
    std::array<char, 4> buffer{};
    std::uint32_t type = 0, length = buffer.size();
    // A closed handle is refused for a read just as for a second close.
    EXPECT_EQ(store.queryValue(key, "V", type, buffer, length), Registry::InvalidHandle);
    EXPECT_EQ(store.closeKey(key), Registry::InvalidHandle);
    EXPECT_EQ(store.closeKey(0), Registry::InvalidHandle);
    // A root name with extra characters after it is not a root, and setValue reports that by
    // returning false.
    EXPECT_FALSE(store.setValue("HKEY_LOCAL_MACHINEX\\K", "V", RegistryStore::textValue("x")));
}

} // namespace
