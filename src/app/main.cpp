#include "app/program/Program.h"
#include "platform/system/SingleInstance.h"
#include "platform/ui/DeadKeys.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    ui::DeadKeys::takeOver();
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Brelinda ");

    const sys::SingleInstance instance(QApplication::applicationFilePath(), QApplication::arguments().mid(1),
                                       [](const QStringList&) { Program::bringToFront(); });
    if (instance.isAnotherRunning()) return EXIT_SUCCESS;

    Program program;
    return program.start(QApplication::applicationDirPath()) ? QApplication::exec() : EXIT_FAILURE;
}
