#pragma once

#include "platform/services.h"

namespace app {

// Starts the machine on Qt with the given source of random draws and runs its event
// loop until the program ends.
int runProgram(int argc, char* argv[], platform::RandomSource& random);

} // namespace app
