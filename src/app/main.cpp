#include "app/program/Program.h"
#include "platform/system/Machine.h"
#include "platform/system/SingleInstance.h"
#include "platform/ui/DeadKeys.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdlib>
#include <malloc.h>
#include <memory>

int main(int argc, char** argv) {
    // Each thread's heap grows a page or so at a time, and each step holds the process's address space against the
    // other threads' page faults: at the start, with six threads, some three hundred of them. A few megabytes at a
    // time, reserved rather than used, take a tenth of that.
    mallopt(M_TOP_PAD, 4 << 20);
    ui::DeadKeys::takeOver();
    // The claim and the database need no application: the server starts its process for the connection while the
    // application and the main window are made. So the program is made first, and its window must go before the
    // application does.
    const QString programFile = sys::programFile(), programFolder = QFileInfo(programFile).path();
    sys::SingleInstance instance(programFile);
    auto program = std::make_unique<Program>();
    if (!instance.isAnotherRunning()) program->open(programFolder);

    const QApplication application(argc, argv);
    QApplication::setApplicationName("Brelinda ");
    if (instance.isAnotherRunning()) {
        instance.handOver(QApplication::arguments().mid(1));
        return EXIT_SUCCESS;
    }
    instance.listen([](const QStringList&) { Program::bringToFront(); });
    const int status = program->start(programFolder) ? QApplication::exec() : EXIT_FAILURE;
    program.reset();
    return status;
}
