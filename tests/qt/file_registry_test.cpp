#include "platform/qt/file_registry.h"

#include "platform/fake/fake_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace {

using platform::Registry;

const std::string ToolKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

class FileRegistryTest : public ::testing::Test {
protected:
    platform::fake::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "registry.reg";
    std::filesystem::path tool = folder.path() / "hardinfo";

    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    void installTool() { std::ofstream(tool) << "tool"; }

    // The text of a value, or nothing when it cannot be read.
    static std::optional<std::string> text(Registry& registry, const std::string& subKey, const std::string& name)
    {
        Registry::Key key = 0;
        if (registry.openKey(Registry::LocalMachine, subKey, 0, 0x2003F, key) != Registry::Success)
            return std::nullopt;
        std::array<char, 1024> buffer{};
        std::uint32_t type = 0, length = buffer.size();
        const auto result = registry.queryValue(key, name, type, buffer, length);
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
    for (const Case c : {Case{"no file", nullptr}, Case{"an empty file", ""},
                         Case{"the key without the value", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared "
                                                          "Tools\\MSINFO]\n\"Other\"=\"x\"\n"},
                         Case{"a bad value", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared "
                                             "Tools\\MSINFO]\n\"PATH\"=hex:0\n"}}) {
        SCOPED_TRACE(c.what);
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

} // namespace
