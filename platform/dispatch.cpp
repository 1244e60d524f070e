#include "platform/program_name.h"
#include "platform/runtime_error.h"
#include "platform/services.h"

#include <exception>
#include <new>

namespace platform {

namespace {

void endWith(Services& services, const RuntimeError& error)
{
    services.notices.show(ProgramName, error.notice(), Notices::Icon::Critical);
    services.events.endProgram();
}

} // namespace

// Nothing ends the program unannounced: an exception of the standard library that
// reaches the boundary is the runtime's error too, out of memory by its own number.
void dispatch(Services& services, const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const RuntimeError& error) {
        endWith(services, error);
    } catch (const std::bad_alloc&) {
        endWith(services, RuntimeError(ErrorNumber::OutOfMemory));
    } catch (const std::exception&) {
        endWith(services, RuntimeError(ErrorNumber::InternalError));
    }
}

} // namespace platform
