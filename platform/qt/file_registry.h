#pragma once

#include "platform/registry_store.h"

#include <filesystem>

namespace platform::qt {

// Where this platform keeps the registry: registry.reg in the folder "zarno" of the
// user's configuration folder ($XDG_CONFIG_HOME, or ~/.config when that is unset or not
// an absolute path). Empty when neither it nor HOME is set.
std::filesystem::path registryFileLocation(const char* xdgConfigHome, const char* home);

// The registry of this platform: the REGEDIT4 file, read once and never written. Only a
// regular file of up to FileSizeLimit bytes is read: anything else (none, a folder, a
// pipe, a device, a longer file) counts as no file, which holds no keys. The system
// information tool registers itself as installed tools do: where the file names neither
// the tool (the value "PATH" of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO)
// nor the folder that holds it (the value "MSINFO" of ...\Shared Tools Location), its path
// is that "PATH", when the tool is installed.
class FileRegistry : public RegistryStore {
public:
    static constexpr const char* SystemInformationTool = "/usr/bin/hardinfo";
    static constexpr std::size_t FileSizeLimit = 1 << 20;

    explicit FileRegistry(const std::filesystem::path& file,
                          const std::filesystem::path& systemInformationTool = SystemInformationTool);
};

} // namespace platform::qt
