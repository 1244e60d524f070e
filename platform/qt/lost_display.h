#pragma once

#include <functional>

namespace platform::qt {

// Qt's X11 platform ends the process with exit(1) when its connection to the X server
// breaks (it prints "The X11 connection broke": the server ended, or the connection
// was killed), on the program's thread, wherever its event loop was. The program's own
// ends never call exit: they end at once with _Exit. So a hook on the process's exit
// runs exactly when the display is lost, and while an object of this class stands it
// runs `leave` there, which ends the program itself. Only the thread that made the
// object runs it; once the object is gone, the hook does nothing.
class LostDisplay {
public:
    explicit LostDisplay(std::function<void()> leave);
    ~LostDisplay();
    LostDisplay(const LostDisplay&) = delete;
    LostDisplay& operator=(const LostDisplay&) = delete;
};

} // namespace platform::qt
