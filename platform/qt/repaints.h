#pragma once

#include <QWidget>

namespace platform::qt {

// Bringing the screen up to date before a pause. A pause holds the one thread, so
// whatever moved before it must be painted then, not left to an event loop that does
// not run during the pause.
class Repaints {
public:
    // The widget changed: it is painted at the next flush or event-loop run.
    void mark(QWidget* widget) { widget->update(); }
    // Only this part of the widget changed.
    void mark(QWidget* widget, const QRect& area) { widget->update(area); }
    // Paints every changed widget of every window now, in one pass per window.
    void flush();
};

} // namespace platform::qt
