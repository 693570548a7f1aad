#include "app/program/Program.h"

#include "app/program/Icons.h"
#include "app/program/MainWindow.h"
#include "core/DataModules.h"
#include "core/StartUp.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desk.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressWindows.h"
#include "windows/core/LoginDialog.h"
#include "windows/core/PrintDialog.h"

#include <QApplication>

bool runProgram(const QString& programFolder) {
    ui::setUpApplication();
    QApplication::setWindowIcon(programIcon("program"));
    ui::ScreenMessenger messenger;
    ui::ProgressWindows progressWindows;
    PrintDialogs printDialogs;

    try {
        TData data;
        if (!startUp(data, programFolder) || !logIn(data, askForCredentials)) return false;
        TDataPujc dataPujc(data);
        TDataVol dataVol(data);

        TZakladniForm mainWindow;
        mainWindow.show();
        QApplication::exec();
        return true;
    } catch (const std::exception& error) {
        sys::showMessage(messageOf(error));
        return false;
    }
}

void raiseProgram() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isMinimized()) window->showNormal();
    if (QWidget* front = ui::Desk::instance().front()) {
        front->raise();
        front->activateWindow();
    }
}
