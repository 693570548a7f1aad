/*
 * Puts four warehouse documents into one kind of list window, with what sets them apart taken from
 * a WarehouseKind. The shared class opens and prints documents; the constructors below it add only
 * their own commands, reports and sizes. Lines go through Data->DokladObsah, which is filled for
 * the current header before a stored document is opened or printed.
 */
#include "windows/warehouse/WarehouseLists.h"

#include "catalogue/DocumentLoaders.h"
#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "exchange/Imports.h"
#include "exchange/StockState.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "rental/HeaderRebuild.h"
#include "reports/DataSestavy.h"
#include "windows/reports/WarehouseOverviews.h"
#include "windows/warehouse/WarehouseWindow.h"

// The kind is kept as a copy because the constructors below pass a temporary; each WarehouseWindow
// then refers to that copy.
WarehouseList::WarehouseList(QWidget* owner, const WarehouseKind& kind)
    : DocumentList(owner, kind.listTitle, kind.header, kind.rights, kind.listShape), kind_(kind) {
    columns(kind.columns);
    searchBy(kind.searches, kind.enterInSearch);
}

void WarehouseList::newDocument() {
    // `day` refers to a field of the header cursor, so this sets the date before the window opens
    // on it.
    kind_.day = sys::today();
    runWindow();
}

void WarehouseList::editDocument() {
    loadLines();
    runWindow();
}

void WarehouseList::printDocument() {
    loadLines();
    TDataSestavy(*Data).print(kind_.printout());
}

void WarehouseList::loadLines() const {
    GetDokladPujc(*Data, Data->DokladObsah, kind_.header.HLA_DO1, kind_.rules.kind, warehousePriceMode(*Data));
}

void WarehouseList::runWindow() {
    WarehouseWindow window(this, kind_);
    window.placeAt(kind_.windowOffset);
    window.edit();
}

TVydejkyPrehled::TVydejkyPrehled(QWidget* owner) : WarehouseList(owner, issueSlipKind()) {
    dropDown("F9 Export", Qt::Key_F9, {{"Export do souboru", [] {
                                            const VydejkyPujc& slip = DataPujc->ffVydejkyPujc;
                                            // An empty list has no slip to export, and the command
                                            // then does nothing.
                                            if (slip.hasRow()) exportIssueSlip(*Data, slip);
                                        }}});
    report("Přehled výdejek", [this] { showIssueSlipOverview(this, transferOverviewOffset); });
    rememberHeight(WindowSize::VydHeight);
}

TPrijemkyPrehled::TPrijemkyPrehled(QWidget* owner) : WarehouseList(owner, receiptKind()) {
    command("F9 Import", Qt::Key_F9, [] { runListImport(*Data); }).onlyIf(userHas(Right::Receipts));
    report("Přehled příjemek ", [this] { showReceiptOverview(this, transferOverviewOffset); });
    rememberHeight(WindowSize::PriHeight);
}

TDodavkyPrehled::TDodavkyPrehled(QWidget* owner) : WarehouseList(owner, deliveryKind()) {
    DodavkyPujc& delivery = DataPujc->ffDodavkyPujc;
    newCommand().onlyIf(userHas(Right::NewDelivery));
    command("F9 Import", [] { runListImport(*Data); })
        .reachedByTab()
        .onlyIf(userHas(Right::NewDelivery))
        .onlyIf(userHas(Right::Deliveries));
    // The capture refers to the cursor in DataPujc itself, so it does not depend on the local name
    // once this constructor has returned.
    rowCommand(Qt::CTRL | Qt::Key_F12, [&delivery] {
        OpravaHlavicky(*Data, delivery);
        sys::showMessage("Hlavička dokladu rekonstruována");
    });
    report("Sestava dodávek", [this] { showDeliveryOverview(this, deliveryOverviewOffset); });
    rememberHeight(WindowSize::DodHeight);
}

TVratkyPrehled::TVratkyPrehled(QWidget* owner) : WarehouseList(owner, supplierReturnKind()) {
    // The other three lists remember their height; this one opens at a fixed one.
    constexpr int returnListHeight = 361;
    openAtSize({0, returnListHeight});
}
