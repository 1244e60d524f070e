#include "platform/program_end.h"

#include <exception>

namespace platform {

namespace {

// Whether a run-time error's end is under way: its message box lets the event loop run,
// and a stop request or the loss of the display may come in there.
bool errorEndUnderWay = false;

// The request of 0 x 0 pixels: the display's own mode, the one before the program's
// first change.
void askDisplayBack(Display& display)
{
    DisplayMode own;
    own.fields = DisplayMode::PelsWidth | DisplayMode::PelsHeight;
    display.changeDisplaySettings(own, 0);
}

// Everything of a run-time error's end that does not need the screen.
void reportAndRestore(Services& services, const RuntimeError& error)
{
    services.notices.writeErrorLine(error.line(ProgramName));
    askDisplayBack(services.display);
}

} // namespace

bool endingInError()
{
    return errorEndUnderWay;
}

void endInError(Services& services, const RuntimeError& error)
{
    // The fake platform's end unwinds instead of ending the process: the mark goes with it.
    struct UnderWay {
        UnderWay() { errorEndUnderWay = true; }
        ~UnderWay() { errorEndUnderWay = false; }
    } underWay;
    reportAndRestore(services, error);
    services.notices.show(ProgramName, error.notice(), Notices::Icon::Critical);
    services.events.endProgram(EventLoop::FailedEnd);
}

void requestStop(Services& services, const std::function<void()>& leave)
{
    if (errorEndUnderWay)
        services.events.endProgram(EventLoop::FailedEnd);
    dispatch(services, leave);
}

void endWithoutDisplay(Services& services, const std::function<void()>& leave)
{
    if (errorEndUnderWay)
        services.events.endProgram(EventLoop::FailedEnd);
    try {
        leave();
    } catch (const std::exception& exception) {
        reportAndRestore(services, runtimeErrorOf(exception));
    }
    services.events.endProgram(EventLoop::FailedEnd);
}

} // namespace platform
