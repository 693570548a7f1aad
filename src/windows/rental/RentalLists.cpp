/*
 * Runs the list of one kind of rental document and opens the windows that create, show, print or
 * supplement a row. The RentalKind supplies titles, rights, search label and header, so no method
 * here depends on a particular kind. The commands work on the row where that header stands.
 * Opening a stored document or printing one first has to pass isPriceList with the row's price
 * list.
 */
#include "windows/rental/RentalLists.h"

#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "platform/ui/Editor.h"
#include "reports/DataSestavy.h"
#include "windows/core/PrintDialog.h"
#include "windows/rental/RentalWindows.h"

RentalList::RentalList(QWidget* owner, const RentalKind& kind)
    : DocumentList(owner, kind.listTitle, kind.header, kind.rights), kind_(kind) {
    RentalHeader& header = kind.header;
    columns({header.HLA_DAT, header.HLA_DO1, header.HLA_DO2, ui::wide(header.HLA_NAC), header.HLA_MAN, header.HLA_SPZ,
             header.HLA_DRV, header.HLA_ODB, header.HLA_ODP, header.HLA_DVS, header.HLA_EDT, header.HLA_PRN,
             header.HLA_REF, header.HLA_TSK, header.HLA_CEN});
    searchBy({{kind.searchByNumber, header.DO1, ui::Match::CompletedNumber},
              {"Hledej název odběratele", header.NAC},
              {"Hledej dle čísla objednávky odběratele ", header.DO2}});
    rowCommand(Qt::Key_F9, [this] { Platby(this, kind_.header.HLA_DO1, lastPayment_); });
    rowCommand(Qt::Key_F11, [this] { editSupplement(); });
    rememberHeight(WindowSize::FakHeight);
}

void RentalList::newDocument() {
    // The defaults go into the header before the window is built, because RentalWindow binds its
    // fields to this same header and shows what it finds there.
    kind_.header.HLA_DAT = sys::today();
    kind_.header.HLA_DVS = sys::today();
    kind_.header.HLA_MAN = true;
    runWindow(newDocumentOffset);
}

void RentalList::editDocument() {
    if (isPriceList(Data->database, kind_.header.HLA_CEN)) runWindow(storedDocumentOffset);
}

void RentalList::runWindow(ui::Offset offset) {
    RentalWindow window(this, kind_);
    window.placeAt(offset);
    window.edit();
}

void RentalList::printDocument() {
    const auto destination = TVyberTiskuDokladu(this).choose();
    // Cancelling the choice of destination returns before the price list is examined.
    if (!destination || !isPriceList(Data->database, kind_.header.HLA_CEN)) return;
    // The lines must be in Data->DokladObsah before the report starts; this is the same table that
    // the document window fills and edits.
    GetDokladZap(Data->database, Data->DokladObsah, kind_.header.HLA_DO1, kind_.document, kind_.header.HLA_CEN);
    TDataSestavy(*Data).run(kind_.printout(), *destination);
}

void RentalList::editSupplement() {
    ui::Editor editor(this, kind_.supplementTitle);
    editor.form().edit("Číslo zakázky", kind_.header.HLA_DO3);
    editor.form().checkBox("Vyúčtovat manipulační náklady", kind_.header.HLA_MAN);
    editor.placeAt(supplementOffset);
    editor.runOn(kind_.header);
}
