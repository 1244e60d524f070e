/*
 * Paints every pending update at once by sending the posted update-request events immediately.
 */
#include "platform/qt/repaints.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform::qt {

void Repaints::flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

} // namespace platform::qt
