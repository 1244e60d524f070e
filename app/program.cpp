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
    machine::WorkingValues values;
    const auto window = machine::Main(services, values);
    // The window stands and holds its player: from here on every way the program is
    // made to end saves that player. A stop signal leaves as the exit item does; a lost
    // display leaves without touching the screen.
    const platform::qt::StopSignals stops(
        [&] { platform::requestStop(services, [&] { window->mnuexit_Click(); }); });
    const platform::qt::LostDisplay lost(
        [&] { platform::endWithoutDisplay(services, [&] { window->leaveWithoutDisplay(); }); });
    return QApplication::exec();
}

} // namespace app
