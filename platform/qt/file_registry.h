#pragma once

#include "platform/registry_store.h"

#include <filesystem>

namespace platform::qt {

// Where this platform keeps the registry: registry.reg in the folder "zarno" of the
// user's configuration folder ($XDG_CONFIG_HOME, or ~/.config when that is unset or not
// an absolute path). Empty when neither it nor HOME is set.
std::filesystem::path registryFileLocation(const char* xdgConfigHome, const char* home);

// The registry of this platform: the REGEDIT4 file, read once and never written; a
// missing or unreadable file holds no keys. The system information tool registers
// itself as installed tools do: where the file names no tool, its path is the value
// "PATH" of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO, when the tool is
// installed.
class FileRegistry : public RegistryStore {
public:
    static constexpr const char* SystemInformationTool = "/usr/bin/hardinfo";

    explicit FileRegistry(const std::filesystem::path& file,
                          const std::filesystem::path& systemInformationTool = SystemInformationTool);
};

} // namespace platform::qt
