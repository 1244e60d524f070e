#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace platform::qt {

// The widgets changed since the last pause. A pause holds the one thread, so whatever
// moved before it is painted at once, widget by widget, rather than left to the event
// loop that will not run during the pause.
class Repaints {
public:
    void mark(QWidget* widget);
    void flush();

private:
    std::vector<QPointer<QWidget>> dirty_;
};

} // namespace platform::qt
