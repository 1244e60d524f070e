#include "platform/runtime_error.h"
#include "platform/services.h"

namespace platform {

// The title of the runtime's own message boxes: the program's name.
constexpr const char* ProgramTitle = "zarno";

void dispatch(Services& services, const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const RuntimeError& error) {
        services.notices.show(ProgramTitle, error.notice(), Notices::Icon::Critical);
        services.events.endProgram();
    }
}

} // namespace platform
