#include "platform/qt/repaints.h"

#include <algorithm>

namespace platform::qt {

void Repaints::mark(QWidget* widget)
{
    widget->update();
    if (std::find(dirty_.begin(), dirty_.end(), widget) == dirty_.end())
        dirty_.emplace_back(widget);
}

void Repaints::flush()
{
    std::vector<QPointer<QWidget>> widgets;
    widgets.swap(dirty_);
    for (const auto& widget : widgets)
        if (widget && widget->isVisible())
            widget->repaint();
}

} // namespace platform::qt
