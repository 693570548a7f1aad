#include "windows/warehouse/WarehouseLists.h"

#include "catalogue/DocumentLoaders.h"
#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "rental/HeaderRebuild.h"
#include "reports/DataSestavy.h"
#include "windows/reports/WarehouseOverviews.h"
#include "windows/warehouse/WarehouseWindow.h"

using ui::EnterInText;
using ui::Match;
using ui::titled;
using ui::wide;

namespace {

constexpr int returnListHeight = 361;

ui::Columns columnsOf(SupplierHeader& header) {
    return {header.HLA_DAT, header.HLA_DO1, header.HLA_DO2, wide(header.HLA_NAC), header.HLA_PCA,
            header.HLA_NCA, header.HLA_DDO, header.HLA_ODB, header.HLA_EDT,       header.HLA_DO3};
}

std::vector<ui::SearchBy> searchesOf(SupplierHeader& header, const QString& byNumber, Match ofOthers) {
    return {{byNumber, header.DO1},
            {"Hledej název dodavatele", header.NAC, ofOthers},
            {"Hledej dle čísla výdejky dodavatele ", header.DO2, ofOthers}};
}

} // namespace

WarehouseList::WarehouseList(QWidget* owner, const QString& title, const WarehouseKind& kind, DocumentRights rights)
    : DocumentList(owner, title, kind.header, rights), kind_(kind) {}

void WarehouseList::newDocument() {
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
    GetDokladPujc(*Data, Data->DokladObsah, kind_.header.HLA_DO1, kind_.rules.kind);
}

void WarehouseList::runWindow() {
    WarehouseWindow window(this, kind_);
    window.placeAt(this, 35, 40);
    window.edit();
}

TVydejkyPrehled::TVydejkyPrehled(QWidget* owner)
    : WarehouseList(owner, "Přehled výdejek na jiný sklad - odtížení skladu", issueSlipKind(),
                    {.today = Right::IssueSlips, .older = Right::OlderIssueSlips}) {
    VydejkyPujc& slip = DataPujc->ffVydejkyPujc;
    columns({slip.HLA_DAT, slip.HLA_TYP, titled(slip.HLA_DO1, "Výdejka"), titled(slip.HLA_DO2, "Objednávka"),
             wide(slip.HLA_NAC), slip.HLA_PCA, slip.HLA_NCA, slip.HLA_DVY, slip.HLA_ORG, slip.HLA_EDT, slip.HLA_DO3,
             slip.HLA_DVY});
    searchBy({{"Hledej dle čísla výdejky", slip.DO1},
              {"Hledej název cílové pobočky", slip.NAC},
              {"Hledej dle čísla cílové pobočky", slip.ORG}},
             EnterInText::MovesOn);
    dropDown("F9 Export", Qt::Key_F9, {{"Export do souboru", ui::Action()}});
    report("Přehled výdejek", [this] { showIssueSlipOverview(this); });
    rememberHeight(WindowSize::VydHeight);
}

TPrijemkyPrehled::TPrijemkyPrehled(QWidget* owner)
    : WarehouseList(owner, "Přehled příjemek z jiného skladu", receiptKind(),
                    {.today = Right::Receipts, .older = Right::OlderReceipts}) {
    PrijemkyPujc& receipt = DataPujc->ffPrijemkyPujc;
    columns({titled(receipt.HLA_DAT, "Vystaveno"), receipt.HLA_DO1, receipt.HLA_TYP, receipt.HLA_DO2,
             wide(receipt.HLA_NAC), receipt.HLA_NCA, receipt.HLA_PCA, receipt.HLA_DVY, receipt.HLA_ORG, receipt.HLA_EDT,
             receipt.HLA_DO3});
    searchBy({{"Hledej dle čísla příjemky", receipt.DO1},
              {"Hledej dle čísla výdejky", receipt.DO2},
              {"Hledej dle názvu výdejce", receipt.NAC}},
             EnterInText::MovesOn);
    command("F9 Import", Qt::Key_F9, {});
    report("Přehled příjemek ", [this] { showReceiptOverview(this); });
    rememberHeight(WindowSize::PriHeight);
}

TDodavkyPrehled::TDodavkyPrehled(QWidget* owner)
    : WarehouseList(owner, "Přehled příjmů od dodavatelů ", deliveryKind(),
                    {.today = Right::Deliveries, .older = Right::OlderDeliveries}) {
    DodavkyPujc& delivery = DataPujc->ffDodavkyPujc;
    columns(columnsOf(delivery));
    searchBy(searchesOf(delivery, "Hledej dle čísla příjemky ( dodávky )", Match::Exact),
             EnterInText::SearchesAndStays);
    newCommand().onlyIf(userHas(Right::NewDelivery));
    command("F9 Import", {});
    rowCommand(Qt::CTRL | Qt::Key_F12, [&delivery] {
        OpravaHlavicky(*Data, delivery);
        sys::showMessage("Hlavička dokladu rekonstruována");
    });
    report("Sestava dodávek", [this] { showDeliveryOverview(this); });
    rememberHeight(WindowSize::DodHeight);
}

TVratkyPrehled::TVratkyPrehled(QWidget* owner)
    : WarehouseList(owner, "Přehled vratek dodavatelům", supplierReturnKind(),
                    {.today = Right::SupplierReturns, .older = Right::OlderSupplierReturns}) {
    columns(columnsOf(DataPujc->ffVratkyPujc));
    searchBy(searchesOf(DataPujc->ffVratkyPujc, "Hledej dle čísla vratky ", Match::Nearest), EnterInText::MovesOn);
    openAtSize({0, returnListHeight});
}
