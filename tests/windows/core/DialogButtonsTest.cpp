/*
 * Opens one dialog after another from a table and checks in each that Enter from the last field
 * reaches the confirming button, and that this button stands left of the cancelling one. The
 * fixture stores the rows that the lists and reports need. For each entry the test opens the
 * dialog, goes to its last field, presses Enter and returns to the main window, where the next
 * entry begins.
 */
#include "platform/ui/Editor.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Rentals.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

struct Dialog {
    // Also used to trace a failure. Some entries share a title, being reached by different menus,
    // so the title alone may not tell which one failed.
    QString title;
    QString confirm;
    std::function<void(Keyboard&)> open;
    /// What the last field takes, where it refuses to be left empty.
    QString last = {};
};

std::function<void(Keyboard&)> fromMenu(const QStringList& path, std::vector<QKeyCombination> keys = {}) {
    // Path and keys are copied into the function, because it is called long after the arguments
    // are gone. The keys are pressed in order: F10 and then F2 opens the branches of a customer
    // and starts a new one.
    return [path, keys](Keyboard& clerk) {
        clerk.menu(path);
        for (const QKeyCombination key : keys)
            clerk.press(key);
    };
}

std::function<void(Keyboard&)> fromList(const QStringList& path, QKeyCombination key = Qt::Key_F2) {
    return fromMenu(path, {key});
}

/// Every dialog that a clerk reaches from the menu with little before it, and whose fields end in a confirming button.
const std::vector<Dialog> dialogs{
    {"Editace položky sortimentu", "Zapiš", fromList({"Sklad"})},
    {"Editace odběratele", "Zapiš", fromList({"Odběratelé"})},
    {"Editace pobočky odběratele", "Zapiš", fromMenu({"Odběratelé"}, {Qt::Key_F10, Qt::Key_F2})},
    {"ZakazniciEdit", "Zapiš", fromList({"Přehledy", "Přehled dodavatelů"})},
    {"Editace druhu sortimentu", "Zapiš", fromList({"Druhy sortimentu"})},
    {"Editace položky skupiny", "Zapiš", fromList({"Skupiny sortimentu"})},
    {"Editace položky podskupiny", "Zapiš", fromList({"Podskupiny sortimentu"})},
    {"Editace položky výrobce", "Zapiš", fromList({"Výrobci "})},
    {"Editace položky ", "Zapiš", fromList({"Vnitřní jednotky vlastníka"})},
    {"Editace položky uživatele", "Zapis", fromList({"Přehled uživatelů"}), "UZI"},
    {"Základní údaje o firmě", "Zapiš", fromMenu({"Údaje o firmě"})},
    {"Nastavení systémových parametrů", "Ulož", fromMenu({"Nastavení zařízení"})},
    {"Editace číselných řad", "Zapiš", fromMenu({"Číselné řady dokladů"})},
    {"Odstranění skladové karty", "Start", fromMenu({"Vymazání karty sortimentu"}), "100001"},
    {"Ceník sortimentu", "Start", fromMenu({"Sestava ceníku"})},
    {"Aktuální sestava skladu", "Start", fromMenu({"Sestava aktuální zásoby na skladě"})},
    {"Aktuální sestava skladu", "Start", fromMenu({"Přepočet zásoby skladu na plochu"})},
    {"Sestava S - skladové zásoby", "Start", fromMenu({"Sestava zásoby na skladě k datu"})},
    {"Sestava H - obrat skladu", "Start", fromMenu({"Dokladová sestava skladových pohybů"})},
    {"Sestava změny skladu za období", "Start", fromMenu({"Výpis změny stavu skladu"})},
    {"Přehled výdejů za období", "Start", fromMenu({"Sestava výdeje dle typu"})},
    {"Sestava skladové karty", "Start", fromMenu({"Sestava skladové karty - změny majetku"})},
    {"Sestava skladové karty", "Start", fromMenu({"Sestava skladové karty - zápůjčky"})},
    {"Sestava přehledu dokladů", "Start", fromMenu({"Sestava vystavených nájemních  faktur"})},
    {"Sestava přehledu dokladů", "Start", fromMenu({"Sestava vystavených příjemek"})},
    {"Sestava přehledu dokladů", "Start",
     [](Keyboard& clerk) {
         // The second path belongs to the menu of the window that the first one opens, so the two
         // calls cannot be swapped.
         clerk.menu({"Příjem od dodavatele"});
         clerk.menu({"Sestavy", "Sestava dodávek"});
     }},
    {"Sestava přehledu dokladů", "Start",
     [](Keyboard& clerk) {
         clerk.menu({"Faktury obecné"});
         clerk.menu({"Sestavy", "Přehled faktur"});
     }},
    {"Sestava historie zápůjčky", "Zapiš", fromMenu({"Sestava historie zápůjčky"})},
    {"Sestava stavu zápůjčky", "Zapiš", fromMenu({"Sestava stavu zápůjčky"})},
    {"Nastavení tisku dokladu", "Tisk",
     [](Keyboard& clerk) { clerk.start([] { print::DestinationChooser::current()->choose(1); }); }},
};

struct DialogButtons : ClerkTest {
    DialogButtons() {
        addItem(database);
        addCustomer(database);
        addBranch(database);
        addSupplier(database);
        // Comes last, as its line names card 100001, which has to exist by then. The same number
        // is typed in the dialog that removes a card.
        addRentalDocument(station, {.lines = {{"100001", 1}}});
    }

    /// To the last field of the last page: back by Shift+Tab from the confirming button, past the other buttons of the
    /// bar. Nothing is checked on the way.
    void goToTheLastField(ui::Editor& editor) {
        // An editor without tabs has one page and needs no change. On the others the last page
        // must be in front before the focus moves back, or Shift+Tab would end on a different
        // page.
        if (auto* pages = editor.findChild<QTabWidget*>()) pages->setCurrentIndex(pages->count() - 1);
        QWidget* bar = editor.confirmButton().parentWidget();
        editor.confirmButton().setFocus();
        // Stops at the first field outside the bar. The limit of five keeps a dialog whose focus
        // never leaves the bar from hanging the test.
        for (int i = 0; i < 5 && bar->isAncestorOf(editor.focusWidget()); ++i)
            keys.press(Qt::SHIFT | Qt::Key_Tab);
    }

    void leave() {
        // A dialog may lie over a list or a document window, and each of them takes an Escape of
        // its own. After five the check below reports whatever is still open.
        for (int i = 0; i < 5 && &keys.front() != &mainWindow; ++i)
            keys.press(Qt::Key_Escape);
        expectMainWindow();
    }
};

TEST_F(DialogButtons, EnterFromTheLastFieldReachesTheConfirmingButtonWhichStandsBeforeStorno) {
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.title.toStdString());
        dialog.open(keys);
        keys.expectWindow(dialog.title);
        // The cast throws if the window in front is no editor, which ends the test there.
        auto& editor = dynamic_cast<ui::Editor&>(keys.front());
        goToTheLastField(editor);
        // Read before Enter moves the focus, so that a failure can name the field it came from.
        const QString last = keys.focused();
        // Empty for most dialogs; a field that refuses to be empty gets the value from the table.
        keys.enter(dialog.last);
        EXPECT_EQ(keys.focused(), dialog.confirm) << "Enter from " << last.toStdString();
        // Positions are relative to the parent, so the comparison holds as long as both buttons
        // sit in the same bar.
        EXPECT_LT(editor.confirmButton().x(), editor.cancellingButton().x());
        leave();
    }
}

} // namespace
