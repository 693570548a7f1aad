/*
 * Builds the submenu of overviews and carries out the change of warehouse. That command goes on
 * after its window has closed: the code of the picked unit is handed to switchWarehouse, and the
 * main window is renamed if the switch succeeds.
 */
#include "app/program/MainWindow.h"
#include "app/program/menu/Menu.h"
#include "app/program/menu/Opens.h"
#include "core/DataModules.h"
#include "core/WarehouseSwitch.h"
#include "platform/system/Messages.h"
#include "windows/catalogue/items/JournalView.h"
#include "windows/catalogue/items/StockOverview.h"
#include "windows/catalogue/partners/CustomerLists.h"
#include "windows/catalogue/partners/SupplierLists.h"
#include "windows/core/WarehousePicker.h"
#include "windows/rental/BulkCards.h"
#include "windows/rental/MovementViews.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace {

void chooseWarehouse(QWidget* mainWindow, ui::Offset offset) {
    TPrehledVyberSkladu picker(mainWindow);
    picker.placeAt(offset);
    if (!picker.run()) return;
    // Both values are copies, so the title is made from the row that was picked, whatever the
    // switch does to open tables.
    const QString code = picker.unit().ORG_KOD;
    const QString name = picker.unit().ORG_NAC;

    // Declared before the cursor guard and so destroyed after it; swapping the two would let held
    // messages out under the wait cursor.
    const sys::MessageHold untilTheHourglassIsGone;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so this one has to be taken off on every way out, exceptions
    // included.
    const QScopeGuard restoreCursor(&QGuiApplication::restoreOverrideCursor);
    if (switchWarehouse(*Data, code)) mainWindow->setWindowTitle(TZakladniForm::captionForWarehouse(code, name));
}

} // namespace

MenuItem overviewsMenu() {
    const std::vector<MenuItem> commands{
        {"Výběr skladu", {60, 40}, chooseWarehouse, Qt::Key_F12},
        separator,
        {"Přehled skladu", {0, 20}, opens<TPrehledSkladu>, Qt::SHIFT | Qt::Key_F1},
        {"Přehled odběratelů", {0, 40}, opens<TPrehledOdb>, Qt::SHIFT | Qt::Key_F2},
        {"Přehled dodavatelů", {0, 40}, opens<TPrehledDodav>, Qt::SHIFT | Qt::Key_F3},
        {"Přehled hromadných karet", {30, 30}, browses<TPrehledHroKar>, Qt::SHIFT | Qt::Key_F4},
        separator,
        {"Skladové pohyby - změna majetku", {30, 40}, browses<TPrehledPohybu>},
        {"Skladové pohyby - zápůjčky", {30, 40}, browses<TPrehledPohZap>},
    };
    return submenu("Přehledy", commands);
}
