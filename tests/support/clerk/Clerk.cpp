/*
 * Brings up the main window for a test and lists the commands that can be reached from it. The
 * constructor shows the window inside keys.start(), waits until it is active, and then waits for
 * the sweep, so a test body starts with both behind it.
 */
#include "support/clerk/Clerk.h"

#include "app/program/menu/Menu.h"

#include <QTest>

namespace {

constexpr int patienceMs = 60'000;

// Goes down the menu depth first. An item with a target is recorded, and its subitems are visited
// either way, with its caption added to their path.
void collectCommands(const std::vector<MenuItem>& items, const QStringList& path, std::vector<QStringList>& found) {
    for (const MenuItem& item : items) {
        if (item.target) found.push_back(path + QStringList{item.caption});
        collectCommands(item.items, path + QStringList{item.caption}, found);
    }
}

} // namespace

Clerk::Clerk(db::Engine engine, const QString& configuration) : Firm(engine, configuration) {
    keys.start([this] {
        mainWindow.showForStation();
        mainWindow.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow, patienceMs));
    });
    mainWindow.sweep().wait();
}

void Clerk::expectMainWindow(Keyboard::Where where) {
    // Compares addresses, so another window of the same class or title would not pass.
    if (&keys.front(where) != &mainWindow) keys.fail("expected the main window", where);
}

std::vector<QStringList> enabledCommands() {
    std::vector<QStringList> found;
    collectCommands(mainMenu(), {}, found);
    for (const ToolButton& button : toolButtons())
        if (button.command.target) found.push_back({button.label});
    return found;
}
