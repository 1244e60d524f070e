#include "app/program.h"

#include "machine/zarno.h"
#include "platform/program_name.h"
#include "platform/qt/qt_platform.h"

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
    machine::WorkingValues values;
    const auto window = machine::Main(platform.services(), values);
    return QApplication::exec();
}

} // namespace app
