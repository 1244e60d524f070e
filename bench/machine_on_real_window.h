#pragma once

#include "bench/counting_event_loop.h"
#include "machine/zarno.h"
#include "platform/qt/qt_platform.h"

#include <QCoreApplication>

#include <memory>

namespace bench {

// The machine started on the program's own platform, with every pause it asks for
// added up, and its window on the screen: what a benchmark of an animation measures
// its wall time against. Needs the QApplication to exist.
struct MachineOnRealWindow {
    explicit MachineOnRealWindow(platform::RandomSource& random)
        : qt(random), counting(qt.services().events), services(counting.services(qt.services())),
          window(machine::Main(services, values))
    {
        QCoreApplication::processEvents();
    }

    platform::qt::QtPlatform qt;
    CountingEventLoop counting;
    platform::Services services;
    machine::WorkingValues values;
    std::unique_ptr<machine::zarno> window;
};

} // namespace bench
