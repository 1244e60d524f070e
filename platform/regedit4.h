#pragma once

#include "platform/registry_store.h"

#include <string_view>

namespace platform {

// Reads a registry export in the REGEDIT4 text format into the store:
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Example]
//   "Text"="a text, \\ and \" escaped"
//   "Number"=dword:0000002a
//   "Other"=hex(7):61,00,00     ("hex:" alone is type 3; a line ending in ",\" goes on)
//   @="the key's unnamed value"
//
// A text that does not begin with the "REGEDIT4" line sets nothing. A section or value
// line that does not read whole (a missing bracket or quote, an odd hex digit, an
// unknown form, a key path past the registry's limits) sets nothing: the key or value
// stays unknown, and the rest of the text reads as before. Values below a section that
// did not read belong to no key. The time taken grows in proportion to the text.
void readRegedit4(std::string_view text, RegistryStore& store);

} // namespace platform
