/*
 * Tests the registry that reads a registry-format text file and serves it through the platform's
 * Registry calls, along with where that file is kept. The fixture writes the file and an optional
 * tool file into a temporary folder and builds a FileRegistry over both. text() opens a key,
 * queries one value and closes the key. The cases cover a plain read, the tool filling in a
 * missing or unusable PATH value, and files that must not be read at all. They also cover how the
 * system-information launch chooses between a named path, a named folder and the installed tool.
 */
#include "platform/qt/file_registry.h"

#include "platform/fake/fake_platform.h"
#include "windows/system_info.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace {

using platform::Registry;

// Full key names as they appear in the file's section headers; lookups pass the subkey without the
// leading root name.
const std::string ToolKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string FolderKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location";

class FileRegistryTest : public ::testing::Test {
protected:
    platform::fake::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "registry.reg";
    std::filesystem::path tool = folder.path() / "hardinfo";

    // Binary mode keeps every "\n" as one byte, so sizes computed from string lengths match the
    // file.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    void installTool() { std::ofstream(tool) << "tool"; }

    // The text of a value, or nothing when it cannot be read.
    static std::optional<std::string> text(Registry& registry, const std::string& subKey, const std::string& name)
    {
        Registry::Key key = 0;
        // Any result other than Success, NotFound among them, yields nullopt.
        if (registry.openKey(Registry::LocalMachine, subKey, 0, 0x2003F, key) != Registry::Success)
            return std::nullopt;
        std::array<char, 1024> buffer{};
        // length goes in as the buffer's capacity and comes back as the value's length including
        // its terminating character, hence length − 1 below and nullopt for 0.
        std::uint32_t type = 0, length = buffer.size();
        const auto result = registry.queryValue(key, name, type, buffer, length);
        // Closed before the result is checked, so a failed query leaves no key open.
        registry.closeKey(key);
        if (result != Registry::Success || type != Registry::Text || length == 0)
            return std::nullopt;
        return std::string(buffer.data(), length - 1);
    }
};

TEST(RegistryFileLocation, IsInTheUsersConfigurationFolder)
{
    using platform::qt::registryFileLocation;
    EXPECT_EQ(registryFileLocation("/cfg", "/home/p"), "/cfg/zarno/registry.reg");
    // A null, empty or relative configuration folder is ignored in favour of the home folder's
    // .config; with neither folder the location is empty.
    EXPECT_EQ(registryFileLocation(nullptr, "/home/p"), "/home/p/.config/zarno/registry.reg");
    EXPECT_EQ(registryFileLocation("", "/home/p"), "/home/p/.config/zarno/registry.reg");
    EXPECT_EQ(registryFileLocation("relative", "/home/p"), "/home/p/.config/zarno/registry.reg");
    EXPECT_EQ(registryFileLocation(nullptr, nullptr), "");
}

TEST_F(FileRegistryTest, ReadsTheFile)
{
    write("REGEDIT4\n[" + ToolKey + "]\n\"PATH\"=\"/opt/x y/tool\"\n");
    installTool();
    platform::qt::FileRegistry registry(file, tool);
    EXPECT_EQ(text(registry, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"), "/opt/x y/tool");
}

TEST_F(FileRegistryTest, TheInstalledToolRegistersItselfWhereTheFileNamesNone)
{
    installTool();
    struct Case {
        const char* what;
        const char* content; // nullptr: no file
    };
    // Each case reads back the installed tool's path, as if the value were absent.
    for (const Case c : {Case{"no file", nullptr}, Case{"an empty file", ""},
                         Case{"the key without the value", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared "
                                                          "Tools\\MSINFO]\n\"Other\"=\"x\"\n"},
                         Case{"a bad value", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared "
                                             "Tools\\MSINFO]\n\"PATH\"=hex:0\n"}}) {
        SCOPED_TRACE(c.what);
        // Cleared first, so the nullptr case really has no file after earlier cases wrote one.
        std::filesystem::remove(file);
        if (c.content)
            write(c.content);
        platform::qt::FileRegistry registry(file, tool);
        EXPECT_EQ(text(registry, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"), tool.string());
    }
}

TEST_F(FileRegistryTest, WithoutTheToolAMissingFileHoldsNoKeys)
{
    platform::qt::FileRegistry registry(file, tool);
    Registry::Key key = 0;
    // Without the file and without the tool, even the top-level key is not found.
    EXPECT_EQ(registry.openKey(Registry::LocalMachine, "SOFTWARE", 0, 0x2003F, key), Registry::NotFound);
}

TEST_F(FileRegistryTest, AnUnreadableFileHoldsNoKeys)
{
    // A folder in the file's place cannot be read as a file.
    std::filesystem::create_directory(file);
    platform::qt::FileRegistry registry(file, tool);
    Registry::Key key = 0;
    EXPECT_EQ(registry.openKey(Registry::LocalMachine, "SOFTWARE", 0, 0x2003F, key), Registry::NotFound);
}

// Anything but a regular file of up to 1 MiB counts as no file, and is left at once:
// nothing is read from a pipe without a writer or a device that never ends.
TEST_F(FileRegistryTest, OnlyARegularFileOfModestSizeIsRead)
{
    installTool();
    const std::string named = "REGEDIT4\n[" + ToolKey + "]\n\"PATH\"=\"/opt/x y/tool\"\n";
    // The file naming the tool, made `size` bytes long by a comment line.
    const auto padded = [&](std::size_t size) { return named + ';' + std::string(size - named.size() - 2, 'x') + '\n'; };
    const std::filesystem::path elsewhere = folder.path() / "elsewhere.reg";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string path;
    };
    const Case cases[] = {
        {"a file of 1 MiB", [&] { write(padded(1 << 20)); }, "/opt/x y/tool"},
        {"a file of 1 MiB and one byte", [&] { write(padded((1 << 20) + 1)); }, tool.string()},
        {"a link to a file",
         [&] {
             std::ofstream(elsewhere) << named;
             std::filesystem::create_symlink(elsewhere, file);
         },
         "/opt/x y/tool"},
        {"a pipe without a writer", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, tool.string()},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }, tool.string()},
        {"a folder", [&] { std::filesystem::create_directory(file); }, tool.string()},
        {"no file", [] {}, tool.string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all clears whatever the previous case left in the file's place: a folder, a pipe,
        // a link or a file.
        std::filesystem::remove_all(file);
        std::filesystem::remove(elsewhere);
        c.make();
        platform::qt::FileRegistry registry(file, tool);
        EXPECT_EQ(text(registry, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"), c.path);
    }
}

// The installed tool answers only where the file names neither the tool's path nor the
// folder that holds it, so that a folder the file names is looked in for "MSINFO32.EXE"
// as the About window looks.
TEST_F(FileRegistryTest, TheInstalledToolAnswersOnlyWhereTheFileNamesNoToolAndNoFolder)
{
    installTool();
    // tools holds a file under the name the About window looks for; empty holds none.
    const std::filesystem::path tools = folder.path() / "tools";
    const std::filesystem::path empty = folder.path() / "empty";
    std::filesystem::create_directory(tools);
    std::filesystem::create_directory(empty);
    std::ofstream(tools / "MSINFO32.EXE") << "tool";
    const std::string pathSection = "[" + ToolKey + "]\n\"PATH\"=\"/opt/named/tool\"\n";
    const auto folderSection = [&](const std::filesystem::path& named) {
        return "[" + FolderKey + "]\n\"MSINFO\"=\"" + named.string() + "\"\n";
    };
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> started; // nothing: the notice
    };
    const Case cases[] = {
        {"neither", "REGEDIT4\n", {tool.string()}},
        {"the path", "REGEDIT4\n" + pathSection, {"/opt/named/tool"}},
        {"the folder", "REGEDIT4\n" + folderSection(tools), {(tools / "MSINFO32.EXE").string()}},
        {"the folder without the tool", "REGEDIT4\n" + folderSection(empty), {}},
        {"both", "REGEDIT4\n" + folderSection(tools) + pathSection, {"/opt/named/tool"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.content);
        platform::qt::FileRegistry registry(file, tool);
        platform::fake::FakePlatform fake;
        platform::Services services = fake.services();
        // Every service comes from the fake except the registry, which is the FileRegistry under
        // test; the list follows the member order of platform::Services.
        platform::Services withFileRegistry{services.events,  services.random, services.sound,    services.display,
                                            services.notices, services.resources, services.windows, services.files,
                                            registry,         services.programs};
        windows::StartSysInfo(withFileRegistry);
        EXPECT_EQ(fake.programs.started, c.started);
        // Exactly one notice when nothing is started, none otherwise.
        EXPECT_EQ(fake.notices.shown().size(), c.started.empty() ? 1u : 0u);
    }
}

} // namespace
