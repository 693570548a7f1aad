#include "app/program/Program.h"
#include "platform/system/SingleInstance.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Brelinda ");

    const sys::SingleInstance instance(QApplication::applicationFilePath(), raiseProgram);
    if (instance.isAnotherRunning()) return EXIT_SUCCESS;
    return runProgram(QApplication::applicationDirPath()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
