// Starts the program at PATH as the game starts the system information tool, and answers
// 0 when it started, 1 when not. Usage: start_program PATH
#include "platform/qt/qt_programs.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    platform::qt::QtPrograms programs;
    return programs.start(argv[1]) ? 0 : 1;
}
