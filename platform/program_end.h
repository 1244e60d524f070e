#pragma once

#include "platform/program_name.h"
#include "platform/runtime_error.h"
#include "platform/services.h"

#include <functional>

// The ways the program ends besides its own exit handlers, and what each leaves behind.
namespace platform {

// A run-time error's end: its line on the error output, the display's own mode asked
// back, its message box, and the end with a failed status. No player file is written:
// the working values may be halfway through a change when the error comes (a slot
// switch, a load), and a write then could put one player's record into another's file.
void endInError(Services& services, const RuntimeError& error);

// True from the start of a run-time error's end until the program ends: while its
// message box waits, timers fall due and clicks and posted events come in, and none
// of them may run (see dispatch).
bool endingInError();

// A request to stop from outside the program (a stop signal): it leaves by `leave`, its
// exit handler, through the dispatch. While a run-time error's end waits at its message
// box, it ends at once with that end's status instead and writes nothing.
void requestStop(Services& services, const std::function<void()>& leave);

// The end after the display is lost: `leave` saves what must be saved without touching
// the screen, then the program ends with a failed status. A run-time error on the way
// is reported on the error output alone, for there is no screen to show it on; during
// a run-time error's end the program ends at once and writes nothing.
void endWithoutDisplay(Services& services, const std::function<void()>& leave);

} // namespace platform
