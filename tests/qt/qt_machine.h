#pragma once

#include "machine/zarno.h"
#include "platform/fake/fake_platform.h"
#include "platform/qt/qt_services.h"

#include <QApplication>

#include <memory>
#include <ostream>

// How long a test on Qt's own event loop waits for what it checks (a timer's ticks, a
// window's answer): many times what it takes on an idle machine, so that only a fault
// runs it out. The wait ends as soon as the check holds.
constexpr int QtPatienceMs = 30000;

// QStrings print as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The machine on real Qt windows under the offscreen platform, with the fake's sound,
// notices, display and files.
class QtMachine {
public:
    QtMachine() : windows_([this]() -> platform::Services& { return services_; }, repaints_) {}

    static void ensureApplication()
    {
        static int argc = 1;
        static char name[] = "zarno-tests";
        static char* argv[] = {name, nullptr};
        // Never destroyed: Qt's own objects made during the tests (the test mouse, for
        // one) must not outlive the application at exit.
        static QApplication* application = new QApplication(argc, argv);
        (void)application;
    }

    void start() { window = machine::Main(services_, values); }
    platform::qt::FormWindow& formWindow() { return *windows_.windowOf(*window); }
    // The on-screen window of any form, or none.
    platform::qt::FormWindow* windowOf(const platform::Form& form) { return windows_.windowOf(form); }
    QWidget& client() { return *formWindow().clientArea(); }
    // The widget of a control, by its name as the machine names it: "Picture1", "l(3)".
    QWidget& widget(const QString& name) { return *client().findChild<QWidget*>(name); }
    platform::qt::QtEventLoop& events() { return events_; }

    platform::fake::FakePlatform fake;
    machine::WorkingValues values;
    std::unique_ptr<machine::zarno> window;

private:
    platform::qt::Repaints repaints_;
    platform::qt::QtEventLoop events_{repaints_, [this]() -> platform::Services& { return services_; }};
    platform::qt::QtWindows windows_;
    platform::Services services_{events_,    fake.random,    fake.sound, fake.display, fake.notices,
                                 fake.resources, windows_, fake.files,   fake.registry, fake.programs};
};
