#include "app/program.h"

#include "machine/zarno.h"
#include "platform/program_end.h"
#include "platform/program_name.h"
#include "platform/qt/lost_display.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/stop_signals.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace app {

int runProgram(int argc, char* argv[], platform::RandomSource& random)
{
    // Without a display Qt would abort; say what is missing instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "%s needs a graphical display: set DISPLAY (for example run it under Xvfb, see README.md).\n",
                     platform::ProgramName);
        return 1;
    }
    QApplication application(argc, argv);
    platform::qt::QtPlatform platform(random);
    platform::Services& services = platform.services();
    // Stop signals are taken from start-up's first display-mode change on: a signal's
    // default end from then would leave the screen in the program's mode. Before it
    // (another copy's notice, the large-fonts notice) nothing has changed, and the
    // default end is right.
    platform::qt::StopRequests stopRequests(services);
    std::optional<platform::qt::StopSignals> stops;
    platform.display().beforeFirstChange([&] { stops.emplace([&] { stopRequests.take(); }); });
    machine::WorkingValues values;
    const auto window = machine::Main(services, values);
    // The window stands and holds its player: from here on every way the program is
    // made to end saves that player. A stop request leaves as the exit item does; a lost
    // display leaves without touching the screen.
    stopRequests.leaveBy([&] { window->mnuexit_Click(); });
    const platform::qt::LostDisplay lost(
        [&] { platform::endWithoutDisplay(services, [&] { window->leaveWithoutDisplay(); }); });
    return QApplication::exec();
}

} // namespace app
