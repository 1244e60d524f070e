/*
 * Reads the REGEDIT4 file once into the store, then records the system information tool's path
 * only when neither key already names it and the tool exists.
 */
#include "platform/qt/file_registry.h"

#include "platform/modest_file.h"
#include "platform/program_name.h"
#include "platform/regedit4.h"

#include <string>

namespace platform::qt {

std::filesystem::path registryFileLocation(const char* xdgConfigHome, const char* home)
{
    std::filesystem::path folder;
    // A relative or empty XDG_CONFIG_HOME falls back to HOME/.config; with no usable HOME the
    // result is empty.
    if (xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute())
        folder = xdgConfigHome;
    else if (home && *home)
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return folder / ProgramName / "registry.reg";
}

FileRegistry::FileRegistry(const std::filesystem::path& file, const std::filesystem::path& systemInformationTool)
{
    // A missing, oversized or irregular file gives no content, leaving the store empty.
    if (const auto content = modestFileContent(file, FileSizeLimit))
        readRegedit4(*content, *this);
    const std::string software = std::string(LocalMachineName) + "\\SOFTWARE\\Microsoft\\";
    const std::string toolKey = software + "Shared Tools\\MSINFO";
    const std::string folderKey = software + "Shared Tools Location";
    std::error_code error;
    // The error_code overload keeps a failing status check from throwing; it then counts as no
    // tool.
    if (!hasValue(toolKey, "PATH") && !hasValue(folderKey, "MSINFO")
        && std::filesystem::is_regular_file(systemInformationTool, error))
        setValue(toolKey, "PATH", textValue(systemInformationTool.string()));
}

} // namespace platform::qt
