#pragma once

#include "platform/services.h"

#include <string>

namespace windows {

// The rights asked for when a key is opened: to query and set values, to create,
// enumerate and be notified of subkeys, to create links and to read the key's security.
inline constexpr std::uint32_t KeyOpenRights = 0x2003F;

// Reads the value SubKeyRef of the key KeyName below KeyRoot into KeyVal as text: a
// text value as it is, a number as its decimal digits; a value of another type leaves
// KeyVal as it was. True when the value was read; false, with KeyVal empty, when the key
// cannot be opened or the value cannot be read whole into 1024 bytes. A value without
// any data is a run-time error (InvalidProcedureCall).
bool GetKeyValue(platform::Registry& registry, platform::Registry::Key KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Finds the system information tool through the registry and starts it, or tells the
// player that it is unavailable. The About window's "System Info" button calls this.
void StartSysInfo(platform::Services& services);

} // namespace windows
