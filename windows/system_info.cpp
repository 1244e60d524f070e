/*
 * Reads registry values as text and uses them to find and start the system information tool.
 * GetKeyValue opens a key, reads one value into a fixed buffer, turns text or number data into a
 * string, and closes the key on each of its exits. StartSysInfo tries the tool's own path entry
 * first. Failing that, it joins a folder entry with the program's file name and checks that the
 * result is an ordinary file. Every failure, including a run-time error, ends in the same
 * unavailable notice.
 */
#include "windows/system_info.h"

#include "platform/runtime_error.h"
#include "windows/application_title.h"

#include <array>

namespace windows {

namespace {

constexpr std::uint32_t BufferSize = 1024;

// A number value's bytes, low byte first; a dropped high NUL byte counts as zero.
std::string numberText(const std::string& data)
{
    // At most four bytes are read, low byte first: the bytes 0x10 0x27 give 0x2710, shown as
    // "10000".
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < data.size() && i < 4; ++i)
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    return std::to_string(n);
}

void showUnavailable(platform::Notices& notices)
{
    notices.show(ApplicationTitle, "System Information Is Unavailable At This Time", platform::Notices::Icon::None);
}

} // namespace

bool GetKeyValue(platform::Registry& registry, platform::Registry::Key KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal)
{
    using platform::Registry;
    Registry::Key hKey = 0;
    std::array<char, BufferSize> tmpVal{};
    std::uint32_t KeyValSize = BufferSize;
    std::uint32_t KeyValType = 0;
    if (registry.openKey(KeyRoot, KeyName, 0, KeyOpenRights, hKey) != Registry::Success
        || registry.queryValue(hKey, SubKeyRef, KeyValType, tmpVal, KeyValSize) != Registry::Success) {
        KeyVal = "";
        registry.closeKey(hKey); // still 0 when the open failed
        return false;
    }
    if (KeyValSize == 0) {
        // The key is closed all the same, so that the error leaves nothing open.
        registry.closeKey(hKey);
        throw platform::RuntimeError(platform::ErrorNumber::InvalidProcedureCall);
    }
    // Only the KeyValSize bytes the query filled are kept. A trailing NUL is dropped, so text ends
    // at its last character.
    std::string data(tmpVal.data(), KeyValSize);
    if (data.back() == '\0')
        data.pop_back();
    if (KeyValType == Registry::Text)
        KeyVal = data;
    else if (KeyValType == Registry::Number)
        KeyVal = numberText(data);
    registry.closeKey(hKey);
    return true;
}

void StartSysInfo(platform::Services& services)
{
    using platform::Registry;
    std::string p;
    try {
        if (!GetKeyValue(services.registry, Registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                         p)) {
            // This second entry is taken as a folder, so the program's file name is added before
            // the file is checked.
            if (!GetKeyValue(services.registry, Registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                             "MSINFO", p)) {
                showUnavailable(services.notices);
                return;
            }
            const std::string tool = p + platform::Programs::Separator + "MSINFO32.EXE";
            if (!services.programs.isOrdinaryFile(tool)) {
                showUnavailable(services.notices);
                return;
            }
            p = tool;
        }
        // A start that fails is the same as the tool not being found.
        if (!services.programs.start(p))
            showUnavailable(services.notices);
    } catch (const platform::RuntimeError&) {
        showUnavailable(services.notices);
    }
}

} // namespace windows
