// zarno_artgen OUTDIR: draws every picture of the windows and writes it into OUTDIR.
// Needs a Qt platform for fonts; the build runs it with QT_QPA_PLATFORM=offscreen.

#include "assets/art/picture_set.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: zarno_artgen OUTDIR\n";
        return 2;
    }
    const QString problem = art::writePictures(art::allPictures(), arguments[1]);
    if (!problem.isEmpty()) {
        err << "zarno_artgen: " << problem << '\n';
        return 1;
    }
    return 0;
}
