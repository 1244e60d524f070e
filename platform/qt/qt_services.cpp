#include "platform/qt/qt_services.h"

#include "platform/runtime_error.h"
#include "platform/qt/units.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace platform::qt {

// The pause counts from the moment it is asked for: painting the moves before it takes
// part of it, so that the machine's tempo stays as its pauses set it. The thread wakes
// a little early and yields for the rest: a sleep to the end wakes a third of a
// millisecond late on a busy desktop, which the animations' many short pauses add up.
void QtEventLoop::pause(std::int32_t ms)
{
    constexpr auto WakeEarly = std::chrono::microseconds(500);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    repaints_.flush();
    std::this_thread::sleep_until(until - WakeEarly);
    while (std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

void QtEventLoop::runPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A queued call on the application object: Qt delivers it from its event loop, where a
// handler lets pending events run or once the program is idle.
void QtEventLoop::post(std::function<void()> event)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this, event = std::move(event)] { dispatch(services_(), event); },
        Qt::QueuedConnection);
}

void QtEventLoop::endProgram(int status)
{
    // At once: no handler, no destructor of a window runs after this, and no hook on the
    // process's exit either (see LostDisplay).
    std::fflush(nullptr);
    std::_Exit(status);
}

void QtNotices::show(const std::string& title, const std::string& body, Icon icon)
{
    // Lines are joined with carriage returns; a trailing one adds no empty line.
    QString shown = text(body);
    if (shown.endsWith(QLatin1Char('\r')))
        shown.chop(1);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QMessageBox::Icon boxIcon = icon == Icon::Information ? QMessageBox::Information
        : icon == Icon::Critical                                 ? QMessageBox::Critical
                                                                 : QMessageBox::NoIcon;
    QMessageBox box(boxIcon, text(title), shown, QMessageBox::Ok);
    box.exec();
}

void QtNotices::writeErrorLine(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

Bytes QtResources::load(const std::string& type, const std::string& name)
{
    QFile file(QStringLiteral(":/") + text(type) + QLatin1Char('/') + text(name));
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(ErrorNumber::ResourceNotFound);
    const QByteArray content = file.readAll();
    return Bytes(content.begin(), content.end());
}

QtWindows::~QtWindows()
{
    for (FormWindow* window : windows_)
        delete window;
}

void QtWindows::create(Form& form)
{
    windows_.push_back(new FormWindow(form, Binding{services_(), repaints_}));
}

void QtWindows::destroy(Form& form)
{
    if (FormWindow* window = windowOf(form)) {
        std::erase(windows_, window);
        window->release();
    }
}

void QtWindows::setMousePointer(MousePointer pointer)
{
    if (pointer == MousePointer::Default)
        QGuiApplication::restoreOverrideCursor();
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

FormWindow* QtWindows::windowOf(const Form& form) const
{
    for (FormWindow* window : windows_)
        if (&window->form() == &form)
            return window;
    return nullptr;
}

} // namespace platform::qt
