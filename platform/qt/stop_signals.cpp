#include "platform/qt/stop_signals.h"

#include "platform/program_end.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform::qt {

namespace {

constexpr int Taken[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's end that the handler writes to; -1 while no object takes the signals.
volatile std::sig_atomic_t signalWriteEnd = -1;

extern "C" void writeSignalDown(int signal)
{
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request: one more byte adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &number, 1);
    errno = saved;
}

void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);
    // The program's own calls go on after the handler rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

bool ignoredAtStart(int signal)
{
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

} // namespace

StopSignals::StopSignals(std::function<void()> stop) : stop_(std::move(stop))
{
    // Closed on exec: a program started from this one gets neither end.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalWriteEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { take(); });
    for (const int signal : Taken) {
        if (ignoredAtStart(signal))
            continue;
        setHandler(signal, writeSignalDown);
        handled_.push_back(signal);
    }
}

StopSignals::~StopSignals()
{
    for (const int signal : handled_)
        setHandler(signal, SIG_DFL);
    notifier_.reset();
    signalWriteEnd = -1;
    for (const int end : pipe_)
        if (end >= 0)
            ::close(end);
}

// Signals that came together make one request. While `stop` runs (its steps may let
// events run) a further signal waits on the pipe.
void StopSignals::take()
{
    unsigned char numbers[64];
    while (::read(pipe_[0], numbers, sizeof numbers) > 0) {
    }
    notifier_->setEnabled(false);
    stop_();
    notifier_->setEnabled(true);
}

void StopRequests::take()
{
    if (leave_)
        requestStop(services_, leave_);
    else
        requestStop(services_, [this] { held_ = true; });
}

void StopRequests::leaveBy(std::function<void()> leave)
{
    leave_ = std::move(leave);
    if (std::exchange(held_, false))
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { take(); }, Qt::QueuedConnection);
}

} // namespace platform::qt
