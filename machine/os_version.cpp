#include "machine/os_version.h"

#include "platform/services.h"

#include <algorithm>

namespace machine {
namespace {

using platform::VersionRecord;

// The service-pack text is upper-cased before the search, so "c" marks OSR2 as "C"
// does. Only ASCII letters change: the result must not hang on the user's locale.
bool servicePackMentions(const VersionRecord& record, char capital)
{
    return std::any_of(record.csdVersion.begin(), record.csdVersion.end(), [capital](char c) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        return upper == capital;
    });
}

std::string windows9xName(const VersionRecord& record)
{
    switch (record.minorVersion) {
    case 0:
        return servicePackMentions(record, 'C') ? "Windows 95 OSR2" : "Windows 95";
    case 10:
        return servicePackMentions(record, 'A') ? "Windows 98 SE" : "Windows 98";
    case 90:
        return "Windows Me";
    default:
        return "";
    }
}

std::string windowsNt3Name(const VersionRecord& record)
{
    switch (record.minorVersion) {
    case 0:
        return "Windows NT 3";
    case 1:
        return "Windows NT 3.1";
    case 5:
        return "Windows NT 3.5";
    case 51:
        return "Windows NT 3.51";
    default:
        return "";
    }
}

// Product types: 1 a workstation, 3 a server. Suite masks are compared whole, so a
// mask holding more than the one named bit does not count as that suite.
constexpr std::uint8_t Workstation = 1;
constexpr std::uint8_t Server = 3;
constexpr std::uint16_t Enterprise = 2;
constexpr std::uint16_t DataCenter = 128;
constexpr std::uint16_t Personal = 512;

std::string windows2000Name(const VersionRecord& record)
{
    if (record.productType == Workstation)
        return "Windows 2000 Professional";
    if (record.productType != Server)
        return "";
    switch (record.suiteMask) {
    case Enterprise:
        return "Windows 2000 Advanced Server";
    case DataCenter:
        return "Windows 2000 DataCenter Server";
    default:
        return "Windows 2000 Server";
    }
}

std::string windowsXpName(const VersionRecord& record)
{
    if (record.productType == Workstation)
        return record.suiteMask == Personal ? "Windows XP Home Edition" : "Windows XP Professional";
    return record.suiteMask == Enterprise ? "Windows .NET Enterprise Server" : "Windows .NET Server";
}

std::string windowsNtName(const VersionRecord& record)
{
    switch (record.majorVersion) {
    case 3:
        return windowsNt3Name(record);
    case 4:
        return "Windows NT 4";
    case 5:
        if (record.minorVersion == 0)
            return windows2000Name(record);
        if (record.minorVersion == 1)
            return windowsXpName(record);
        return "";
    default:
        return "";
    }
}

} // namespace

std::string GetOSVer(platform::Display& display)
{
    VersionRecord record;
    if (display.versionEx(record) != 1)
        return "";
    switch (record.platformId) {
    case 0:
        return "Windows 3.x";
    case 1:
        return windows9xName(record);
    case 2:
        return windowsNtName(record);
    default:
        return "";
    }
}

} // namespace machine
