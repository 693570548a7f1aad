#include "app/program/Program.h"

#include "app/program/Icons.h"
#include "core/StartUp.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desk.h"
#include "windows/core/LoginDialog.h"

#include <QApplication>
#include <QFontDatabase>

#include <thread>

bool Program::start(const QString& programFolder) {
    // Finding the system's fonts takes about as long as reaching the server, so the two go side by side, and the
    // search starts first.
    const std::jthread fontSearch([] { QFontDatabase::families(); });
    ui::setUpApplication();
    QApplication::setWindowIcon(programIcon("program"));
    ui::guarded([&] {
        if (startUp(data_, programFolder) && logIn(data_, askForCredentials)) mainWindow_.emplace().show();
    });
    return mainWindow_.has_value();
}

void Program::bringToFront() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isMinimized()) window->showNormal();
    if (QWidget* front = ui::Desk::instance().front()) {
        front->raise();
        front->activateWindow();
    }
}
