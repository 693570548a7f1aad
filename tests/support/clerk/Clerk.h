#pragma once

#include "app/program/MainWindow.h"
#include "platform/ui/PrintServices.h"
#include "support/firm/Firm.h"
#include "support/keys/Keyboard.h"
#include "support/print/Printed.h"
#include "windows/core/PrintDialog.h"

/// The firm's station with the program's main window on the screen and a clerk at the keyboard:
///
///     TEST_F(Contracts, OpenFromTheMenu) {                // struct Contracts : ClerkTest {};
///         addCustomer(database);
///         keys.menu({"Doklady", "Doklady o zápůjčce"});   // or keys.press(shortcut), or keys.click("Zápůjčky")
///         keys.expectWindow("Přehled dokladů o zápůjčce");
///         keys.press(Qt::Key_Escape);
///         expectMainWindow();
///     }
///
/// Messages appear on the screen, for `keys.expectMessage`, and not in `messages`. Today's sweep of reservations has
/// been done before the test begins. Printers keep their jobs and the preview is the real window; a fixture with a
/// `Printouts` member gets both as pages to read.
struct Clerk : Firm {
    /// `configuration` holds lines for the configuration file, such as "UserRequestType=6".
    explicit Clerk(db::Engine engine = db::Engine::SQLite, const QString& configuration = {});

    /// Every other window has closed, and no message waits.
    void expectMainWindow(Keyboard::Where where = Keyboard::Where::current());

    RecordedPrinters printers;
    ui::ScreenPreviewer previewer;
    PrintDialogs printDialogs;
    TZakladniForm mainWindow;
    Keyboard keys;
};

struct ClerkTest : testing::Test, Clerk {
    using Clerk::Clerk;
};

/// The path, for `keys.menu`, of every enabled command of the menu and the toolbar.
std::vector<QStringList> enabledCommands();
