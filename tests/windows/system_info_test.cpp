/*
 * Checks reading registry values and starting the system-information tool against the fake
 * platform. Registered holds a FakePlatform whose registry each test fills; read() hands
 * GetKeyValue the key path without its root name under the local-machine root, and noticesShown()
 * checks every notice shown. The tests cover text and number values, buffer size, missing and
 * refused keys, and the order StartSysInfo follows: the tool path value first, started as given,
 * then the folder value with MSINFO32.EXE, and otherwise the unavailability notice.
 */
#include "windows/system_info.h"

#include "platform/fake/fake_platform.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using platform::Registry;
using platform::RegistryStore;

const std::string ToolKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string FolderKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string Unavailable = "System Information Is Unavailable At This Time";

// The fake platform with a registry filled by the test.
struct Registered {
    platform::fake::FakePlatform fake;

    bool read(const std::string& keyPath, const std::string& name, std::string& into)
    {
        // Drops everything up to the first backslash, so "HKEY_LOCAL_MACHINE\\SOFTWARE\\..."
        // becomes "SOFTWARE\\..."; the root is given by Registry::LocalMachine instead.
        return windows::GetKeyValue(fake.registry, Registry::LocalMachine, keyPath.substr(keyPath.find('\\') + 1),
                                    name, into);
    }
    void setText(const std::string& keyPath, const std::string& name, const std::string& text)
    {
        fake.registry.setValue(keyPath, name, RegistryStore::textValue(text));
    }
    // The notices shown, by text; every one must be the unavailability notice.
    std::size_t noticesShown() const
    {
        for (const auto& notice : fake.notices.shown())
            EXPECT_EQ(notice, (platform::fake::RecordingNotices::Notice{"vori_zarno", Unavailable,
                                                                         platform::Notices::Icon::None}));
        return fake.notices.shown().size();
    }
    std::string makeFile(const std::string& name)
    {
        // Writes a small file under the fake platform's folder and returns its path as text.
        const auto path = fake.file(name);
        std::ofstream(path) << "tool";
        return path.string();
    }
};

class SystemInfo : public ::testing::Test, public Registered {};

TEST_F(SystemInfo, ReadsATextValueOpeningAndClosingItsKey)
{
    setText(ToolKey, "PATH", "/usr/bin/tool");
    std::string value = "before";
    // The name asked for is in lower case and still finds "PATH", so the lookup ignores case; one
    // open and one close with a nonzero handle show the key is released.
    EXPECT_TRUE(read(ToolKey, "path", value));
    EXPECT_EQ(value, "/usr/bin/tool");
    ASSERT_EQ(fake.registry.opens.size(), 1u);
    EXPECT_EQ(fake.registry.opens[0], (platform::fake::FakeRegistry::Open{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", 0,
                                                                          0x2003F}));
    ASSERT_EQ(fake.registry.closes.size(), 1u);
    EXPECT_NE(fake.registry.closes[0], 0u);
    EXPECT_EQ(fake.registry.openKeys(), 0u);
}

// The buffer holds 1024 bytes: a text of 1023 characters and its NUL fits and loses the
// NUL; one character more does not fit and the lookup fails.
TEST_F(SystemInfo, ATextFillingTheBufferIsReadAndALongerOneFails)
{
    const std::string fits(1023, 'a');
    setText(ToolKey, "PATH", fits);
    std::string value;
    EXPECT_TRUE(read(ToolKey, "PATH", value));
    EXPECT_EQ(value, fits);

    setText(ToolKey, "PATH", fits + "b");
    value = "before";
    EXPECT_FALSE(read(ToolKey, "PATH", value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(fake.registry.openKeys(), 0u);
}

TEST_F(SystemInfo, ATextWithoutItsNulKeepsItsLastCharacter)
{
    fake.registry.setValue(ToolKey, "PATH", {Registry::Text, {'a', 'b'}});
    std::string value;
    EXPECT_TRUE(read(ToolKey, "PATH", value));
    EXPECT_EQ(value, "ab");
}

TEST_F(SystemInfo, ANumberReadsAsItsDecimalDigits)
{
    struct Case {
        platform::Bytes data;
        std::string text;
    };
    // Number data is four bytes, least significant first: 0x05, 0x01 gives 1 * 256 + 5 = 261, and
    // four 0xff bytes give 4294967295, so the number reads as unsigned.
    for (const Case& c : {Case{{0x2a, 0, 0, 0}, "42"}, Case{{0x05, 0x01, 0, 0}, "261"},
                          Case{{0xff, 0xff, 0xff, 0xff}, "4294967295"}, Case{{0, 0, 0, 0}, "0"}}) {
        fake.registry.setValue(ToolKey, "PATH", {Registry::Number, c.data});
        std::string value;
        EXPECT_TRUE(read(ToolKey, "PATH", value));
        EXPECT_EQ(value, c.text);
    }
}

TEST_F(SystemInfo, AValueOfAnotherTypeIsFoundAndLeavesTheTextAsItWas)
{
    // A type that is neither Text nor Number still counts as found, yet the output is left
    // untouched.
    fake.registry.setValue(ToolKey, "PATH", {3, {'/', 'x', 0}});
    std::string value = "kept";
    EXPECT_TRUE(read(ToolKey, "PATH", value));
    EXPECT_EQ(value, "kept");
    EXPECT_EQ(fake.registry.openKeys(), 0u);
}

TEST_F(SystemInfo, AValueWithoutDataIsARuntimeErrorThatLeavesNoKeyOpen)
{
    fake.registry.setValue(ToolKey, "PATH", {Registry::Text, {}});
    std::string value;
    try {
        read(ToolKey, "PATH", value);
        FAIL() << "no run-time error";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), platform::ErrorNumber::InvalidProcedureCall);
    }
    EXPECT_EQ(fake.registry.openKeys(), 0u);
}

TEST_F(SystemInfo, AMissingKeyOrValueOrARefusedRightFailsAndClosesHandleZero)
{
    setText(ToolKey, "PATH", "/usr/bin/tool");
    std::string value = "before";
    // A missing value empties the output, and a missing subkey fails too; the failed open ends
    // with a close of handle 0.
    EXPECT_FALSE(read(ToolKey, "NOPATH", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(read(ToolKey + "\\Below", "PATH", value));
    EXPECT_EQ(fake.registry.closes.back(), 0u);

    // Reading alone would do, but the key is opened with the right to set values too.
    fake.registry.refuse(ToolKey, 0x0002);
    value = "before";
    EXPECT_FALSE(read(ToolKey, "PATH", value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(fake.registry.queries.size(), 1u) << "no query after a refused open";
    EXPECT_EQ(fake.registry.closes.back(), 0u);
    EXPECT_EQ(fake.registry.openKeys(), 0u);
}

TEST_F(SystemInfo, StartsTheToolThePathNamesWithoutLookingForIt)
{
    // A path with blanks and shell characters goes to the start unchanged, and the tool that also
    // exists in the registered folder is ignored.
    setText(ToolKey, "PATH", "/nowhere/tool with blank;$x*");
    setText(FolderKey, "MSINFO", fake.folder.path().string());
    makeFile("MSINFO32.EXE");
    windows::StartSysInfo(fake.services());
    EXPECT_TRUE(fake.programs.lookedFor.empty());
    EXPECT_EQ(fake.programs.started, std::vector<std::string>{"/nowhere/tool with blank;$x*"});
    EXPECT_EQ(noticesShown(), 0u);
}

TEST_F(SystemInfo, WithoutThePathStartsTheToolInTheFolderTheRegistryNames)
{
    // With no PATH value, the registered folder joined with MSINFO32.EXE is looked for and then
    // started.
    setText(FolderKey, "MSINFO", fake.folder.path().string());
    const std::string tool = makeFile("MSINFO32.EXE");
    windows::StartSysInfo(fake.services());
    EXPECT_EQ(fake.programs.lookedFor, std::vector<std::string>{tool});
    EXPECT_EQ(fake.programs.started, std::vector<std::string>{tool});
    EXPECT_EQ(noticesShown(), 0u);
}

// Each case ends in the notice, with the registry left with no key open.
TEST_F(SystemInfo, ShowsTheNoticeWhenTheToolCannotBeStarted)
{
    // starts counts the start attempts each case expects: the empty path from a value of another
    // type and the failing start each try once, and every other case never starts.
    struct Case {
        const char* what;
        std::function<void(Registered&)> arrange;
        std::size_t starts;
    };
    const Case cases[] = {
        {"nothing registered", [](Registered&) {}, 0},
        {"the folder without the tool",
         [](Registered& t) { t.setText(FolderKey, "MSINFO", t.fake.folder.path().string()); }, 0},
        {"the tool a folder",
         [](Registered& t) {
             t.setText(FolderKey, "MSINFO", t.fake.folder.path().string());
             std::filesystem::create_directory(t.fake.file("MSINFO32.EXE"));
         },
         0},
        {"the folder's value empty",
         [](Registered& t) { t.fake.registry.setValue(FolderKey, "MSINFO", {Registry::Text, {}}); }, 0},
        {"the path's value empty", [](Registered& t) { t.fake.registry.setValue(ToolKey, "PATH", {Registry::Text, {}}); },
         0},
        {"the path a value of another type, so an empty path",
         [](Registered& t) { t.fake.registry.setValue(ToolKey, "PATH", {7, {'x', 0, 0}}); }, 1},
        {"the path's key refused",
         [](Registered& t) {
             t.setText(ToolKey, "PATH", "/usr/bin/tool");
             t.fake.registry.refuse(ToolKey, 0x20000);
         },
         0},
        {"the start failing",
         [](Registered& t) {
             t.setText(ToolKey, "PATH", "/usr/bin/tool");
             t.fake.programs.startSucceeds = false;
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Registered per case keeps each arrangement from leaking into the next.
        Registered t;
        c.arrange(t);
        windows::StartSysInfo(t.fake.services());
        EXPECT_EQ(t.noticesShown(), 1u);
        EXPECT_EQ(t.fake.programs.started.size(), c.starts);
        EXPECT_EQ(t.fake.registry.openKeys(), 0u);
    }
}

TEST_F(SystemInfo, AValueOfAnotherTypeInTheFolderLooksInTheRoot)
{
    // With a folder value of another type the tool is looked for in the root as /MSINFO32.EXE, is
    // never started, and the notice is shown.
    fake.registry.setValue(FolderKey, "MSINFO", {3, {1, 2}});
    windows::StartSysInfo(fake.services());
    EXPECT_EQ(fake.programs.lookedFor, std::vector<std::string>{"/MSINFO32.EXE"});
    EXPECT_EQ(noticesShown(), 1u);
    EXPECT_TRUE(fake.programs.started.empty());
}

} // namespace
