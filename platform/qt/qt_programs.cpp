#include "platform/qt/qt_programs.h"

#include "platform/ordinary_file.h"

#include <QProcess>
#include <QString>

namespace platform::qt {

bool QtPrograms::isOrdinaryFile(const std::string& path)
{
    return platform::isOrdinaryFile(path);
}

// The path comes from outside the program (the registry file), so it is handed to the
// system as the program's name, with an empty argument list: no shell ever splits or
// expands it. The started program outlives this one and is never waited for.
bool QtPrograms::start(const std::string& path)
{
    if (path.empty())
        return false;
    return QProcess::startDetached(QString::fromStdString(path), QStringList{});
}

} // namespace platform::qt
