// Starts the game and measures, on the X display in $DISPLAY, the time from exec to
// its main window being mapped on screen, and the game's resident memory then and
// one second later; then closes the window as a window manager would.
// Usage: startup_probe PROGRAM (run in the folder where the player files should be).
// Prints: "<ms to window> <kB resident at window> <kB resident after 1 s>".
#include "tests/e2e/close_request.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = std::chrono::steady_clock::now();
    const pid_t game = fork();
    if (game == 0) {
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    Window window = 0;
    while (!window) {
        XEvent event;
        XNextEvent(display, &event);
        // The game maps its main window before it names it; menus and tooltips are
        // override-redirect windows.
        if (event.type == MapNotify && !event.xmap.override_redirect)
            window = event.xmap.window;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    const long atWindow = residentKilobytes(game);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long settled = residentKilobytes(game);
    requestClose(display, window);
    int status = 0;
    waitpid(game, &status, 0);
    std::printf("%.1f %ld %ld\n", ms, atWindow, settled);
    XCloseDisplay(display);
    return 0;
}
