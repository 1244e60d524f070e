#include "platform/qt/qt_platform.h"

namespace platform::qt {

// Player files live in the current directory.
QtPlatform::QtPlatform(RandomSource& random)
    : events_(repaints_),
      windows_([this]() -> Services& { return services_; }, repaints_),
      files_("."),
      services_{events_, random, sound_, display_, notices_, resources_, windows_, files_}
{
}

} // namespace platform::qt
