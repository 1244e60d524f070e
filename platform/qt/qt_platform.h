#pragma once

#include "platform/qt/file_registry.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_programs.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_sound_output.h"
#include "platform/record_files.h"

namespace platform::qt {

// The whole platform of the program: make one after the QApplication. The program
// draws from a SeededRandom; a test build of it may hand in a source of its own.
class QtPlatform {
public:
    explicit QtPlatform(RandomSource& random);
    Services& services() { return services_; }
    QtDisplay& display() { return display_; }
    QtWindows& windows() { return windows_; }

private:
    Repaints repaints_;
    QtEventLoop events_;
    QtSoundOutput sound_;
    QtDisplay display_;
    QtNotices notices_;
    QtResources resources_;
    QtWindows windows_;
    DirectoryRecordFiles files_;
    FileRegistry registry_;
    QtPrograms programs_;
    Services services_;
};

} // namespace platform::qt
