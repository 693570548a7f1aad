#include "app/program/Program.h"

#include "app/program/Icons.h"
#include "core/StartUp.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desk.h"
#include "windows/core/LoginDialog.h"

#include <QApplication>
#include <QThread>

void Program::open(const QString& programFolder) {
    // The thread may read the default locale, which is set before it starts; and Qt takes the first thread that asks
    // for its thread data for the application's, which has to be this one.
    ui::setUpLocale();
    QThread::currentThread();
    opening_ = std::async(std::launch::async, [this, programFolder] { openStation(data_, programFolder); });
}

bool Program::start(const QString& programFolder) {
    // Finding the system's fonts takes about as long as reaching the server, so the two go side by side.
    toolkitFiles_.continueWithApplication();
    ui::setUpApplication();
    // The database opens while the main window is built, which needs nothing of it until it is shown.
    if (!opening_.valid()) open(programFolder);
    // Its drawing is read, with Qt's plug-in for such drawings, while the main window is built.
    std::future<QIcon> windowIcon = std::async(std::launch::async, [] { return programIcon("program"); });
    bool isShown = false;
    ui::guarded([&] {
        TZakladniForm& window = mainWindow_.emplace();
        QApplication::setWindowIcon(windowIcon.get());
        // While the database is still opening, the window draws itself once into a picture: the drawings of its
        // tool bar and the glyphs of its texts are then ready when it is first painted on the screen.
        if (opening_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) window.drawAhead();
        if (startUp([&] { opening_.get(); }) && logIn(data_, askForCredentials)) {
            window.showForStation();
            isShown = true;
        }
    });
    if (opening_.valid()) opening_.wait();
    if (!isShown) mainWindow_.reset();
    return isShown;
}

void Program::bringToFront() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isMinimized()) window->showNormal();
    if (QWidget* front = ui::Desk::instance().front()) {
        front->raise();
        front->activateWindow();
    }
}
