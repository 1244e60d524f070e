#pragma once

#include "platform/qt/qt_display.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_sound_output.h"
#include "platform/random_source.h"
#include "platform/record_files.h"

namespace platform::qt {

// The whole platform of the program: make one after the QApplication.
class QtPlatform {
public:
    QtPlatform();
    Services& services() { return services_; }
    QtWindows& windows() { return windows_; }

private:
    Repaints repaints_;
    QtEventLoop events_;
    SeededRandom random_;
    QtSoundOutput sound_;
    QtDisplay display_;
    QtNotices notices_;
    QtResources resources_;
    QtWindows windows_;
    DirectoryRecordFiles files_;
    Services services_;
};

} // namespace platform::qt
