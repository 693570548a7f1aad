/*
 * Lets a real shell script operate a modal window. A polling timer starts the script once the
 * window is active, and a second timer rejects the open dialogs after a minute so that the modal
 * call returns.
 */
#include "support/keys/XServer.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {
constexpr int patienceMs = 60'000;
}

void XServerTest::SetUp() {
    if (QApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    ui::setUpApplication();
    home.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&home, patienceMs));
}

bool XServerTest::run(ui::Window& window, const std::function<QString()>& script) {
    QProcess hands;
    QTimer watch, limit;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!window.isActiveWindow()) return;
        watch.stop();
        hands.start("sh", {"-c", script()});
    });
    QObject::connect(&limit, &QTimer::timeout, [] {
        ADD_FAILURE() << "the windows are still open";
        for (QWidget* open : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(open)) dialog->reject();
    });
    watch.start(10);
    limit.start(patienceMs);
    const bool confirmed = window.run();
    // The script may still be running when its last key has closed the window, and destroying a
    // running QProcess would kill it.
    hands.waitForFinished();
    return confirmed;
}
