#include "platform/qt/qt_platform.h"

#include <cstdlib>

namespace platform::qt {

// Player files live in the current directory; the registry is read once, here.
QtPlatform::QtPlatform(RandomSource& random)
    : events_(repaints_, [this]() -> Services& { return services_; }),
      windows_([this]() -> Services& { return services_; }, repaints_),
      files_("."),
      registry_(registryFileLocation(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))),
      services_{events_, random, sound_, display_, notices_, resources_, windows_, files_, registry_, programs_}
{
}

} // namespace platform::qt
