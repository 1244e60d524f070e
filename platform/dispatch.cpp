#include "platform/program_end.h"
#include "platform/runtime_error.h"
#include "platform/services.h"

#include <exception>

namespace platform {

// Nothing ends the program unannounced: an exception of the standard library that
// reaches the boundary is the runtime's error too.
void dispatch(Services& services, const std::function<void()>& handler)
{
    if (!handler || endingInError())
        return;
    try {
        handler();
    } catch (const std::exception& exception) {
        endInError(services, runtimeErrorOf(exception));
    }
}

} // namespace platform
