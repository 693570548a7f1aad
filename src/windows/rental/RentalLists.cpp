#include "windows/rental/RentalLists.h"

#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "platform/ui/Editor.h"
#include "reports/DataSestavy.h"
#include "reports/documents/RentalDocument.h"
#include "windows/core/PrintDialog.h"
#include "windows/rental/RentalWindows.h"

namespace {

constexpr QPoint newDocumentOffset(35, 35);
constexpr QPoint storedDocumentOffset(35, 0);
constexpr QPoint supplementOffset(50, 50);

} // namespace

RentalList::RentalList(QWidget* owner, RentalHeader& header, const Kind& kind)
    : DocumentList(owner, kind.title, header, kind.rights), header_(header) {
    columns({header.HLA_DAT, header.HLA_DO1, header.HLA_DO2, ui::wide(header.HLA_NAC), header.HLA_MAN, header.HLA_SPZ,
             header.HLA_DRV, header.HLA_ODB, header.HLA_ODP, header.HLA_DVS, header.HLA_EDT, header.HLA_PRN,
             header.HLA_REF, header.HLA_TSK, header.HLA_CEN});
    searchBy({{kind.searchByNumber, header.DO1, ui::Match::CompletedNumber},
              {"Hledej název odběratele", header.NAC},
              {"Hledej dle čísla objednávky odběratele ", header.DO2}});
    rowCommand(Qt::Key_F9, [this] { Platby(this, header_.HLA_DO1, lastPayment_); });
    rowCommand(Qt::Key_F11, [this, title = kind.supplementTitle] { editSupplement(title); });
    rememberHeight(WindowSize::FakHeight);
}

void RentalList::newDocument() {
    header_.HLA_DAT = sys::today();
    header_.HLA_DVS = sys::today();
    header_.HLA_MAN = true;
    runWindow(newDocumentOffset);
}

void RentalList::editDocument() {
    if (isPriceList(Data->database, header_.HLA_CEN)) runWindow(storedDocumentOffset);
}

void RentalList::runWindow(QPoint offset) {
    const std::unique_ptr<DocumentWindow> window = documentWindow();
    window->placeAt(this, offset.x(), offset.y());
    window->edit();
}

void RentalList::printDocument() {
    const auto destination = TVyberTiskuDokladu(this).choose();
    if (destination && isPriceList(Data->database, header_.HLA_CEN))
        TDataSestavy(*Data).run(loadPrintout(), *destination);
}

void RentalList::editSupplement(const QString& title) {
    ui::Editor editor(this, title);
    editor.form().edit("Číslo zakázky", header_.HLA_DO3);
    editor.form().checkBox("Vyúčtovat manipulační náklady", header_.HLA_MAN);
    editor.placeAt(this, supplementOffset.x(), supplementOffset.y());
    editor.runOn(header_);
}

TZapujckyPrehled::TZapujckyPrehled(QWidget* owner)
    : RentalList(owner, DataPujc->ffPujcky,
                 {.rights = {Right::Contracts, Right::OlderContracts},
                  .title = "Přehled dokladů o zápůjčce",
                  .searchByNumber = "Hledej dle čísla zápůjčky",
                  .supplementTitle = "Doplňkové údaje zápůjčky"}) {}

std::unique_ptr<DocumentWindow> TZapujckyPrehled::documentWindow() {
    return std::make_unique<TDokladZapujcka>(this);
}

Printout TZapujckyPrehled::loadPrintout() {
    GetDokladZap(Data->DokladObsah, DataPujc->ffPujcky);
    return rentalContract(*Data, DataPujc->ffPujcky, Data->DokladObsah);
}

TZapVratkyPrehled::TZapVratkyPrehled(QWidget* owner)
    : RentalList(owner, DataPujc->ffZapVratky,
                 {.rights = {Right::Returns, Right::OlderReturns},
                  .title = "Přehled dokladů  o vrácení zápůjček",
                  .searchByNumber = "Hledej dle čísla vratky",
                  .supplementTitle = "Doplňkové údaje vratky zápůjčky"}) {}

std::unique_ptr<DocumentWindow> TZapVratkyPrehled::documentWindow() {
    return std::make_unique<TDokladZapVratka>(this);
}

Printout TZapVratkyPrehled::loadPrintout() {
    GetDokladZap(Data->DokladObsah, DataPujc->ffZapVratky);
    return rentalReturn(*Data, DataPujc->ffZapVratky, Data->DokladObsah);
}
