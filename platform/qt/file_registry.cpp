#include "platform/qt/file_registry.h"

#include "platform/regedit4.h"

#include <array>
#include <fstream>
#include <string>

namespace platform::qt {

std::filesystem::path registryFileLocation(const char* xdgConfigHome, const char* home)
{
    std::filesystem::path folder;
    if (xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute())
        folder = xdgConfigHome;
    else if (home && *home)
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return folder / "zarno" / "registry.reg";
}

namespace {

// The file's whole content, or nothing when it cannot be read to its end (a folder in
// its place, a read error): the stream's read turns such errors into its bad state.
std::string contentOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string text;
    std::array<char, 4096> chunk;
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    return in.bad() ? std::string{} : text;
}

} // namespace

FileRegistry::FileRegistry(const std::filesystem::path& file, const std::filesystem::path& systemInformationTool)
{
    if (!file.empty())
        readRegedit4(contentOf(file), *this);
    const std::string key = std::string(LocalMachineName) + "\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    std::error_code error;
    if (!hasValue(key, "PATH") && std::filesystem::is_regular_file(systemInformationTool, error))
        setValue(key, "PATH", textValue(systemInformationTool.string()));
}

} // namespace platform::qt
