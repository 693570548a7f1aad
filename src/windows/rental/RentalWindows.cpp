#include "windows/rental/RentalWindows.h"

#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "reports/DataSestavy.h"
#include "reports/documents/RentalDocument.h"
#include "windows/rental/LineEditors.h"

RentalWindow::RentalWindow(QWidget* owner, RentalHeader& header, const Kind& kind)
    : DocumentWindow(owner, kind.title, header, kind.series), partner_(partnerForm_, header, kind.branchPriceList),
      header_(header) {
    DocumentLines& line = Data->DokladObsah;
    if (!isNew()) {
        GetDokladZap(Data->database, line, header.HLA_DO1, kind.document, header.HLA_CEN);
        line.first();
    }

    addCarriage(kind.dateLabel);
    lineGrid({line.DOK_KAV, ui::wide(line.DOK_NAZ), line.DOK_KUS, ui::titled(line.DOK_PC1, "Nájem/den"), line.DOK_CIS});
    footer().display(kind.numberLabel, header.HLA_DO1).bold();
    notesKey();
}

void RentalWindow::addCarriage(const QString& dateLabel) {
    ui::Form& carriage = form().column();
    carriage.edit("SPZ vozidla", header_.HLA_SPZ);
    carriage.edit("Jméno řidiče", header_.HLA_DRV);
    carriage.edit("Číslo objed.", header_.HLA_DO2);
    carriage.edit(dateLabel, header_.HLA_DVS).onExit([this] { fillEmptyDate(); }).setEnabled(isNew());
}

/// Rent is counted by this day, so no document goes without one.
void RentalWindow::fillEmptyDate() {
    if (header_.HLA_DVS.isEmpty()) header_.HLA_DVS = sys::today();
}

void RentalWindow::escape() {
    fillEmptyDate();
    DocumentWindow::escape();
}

void RentalWindow::takeNumber() {
    header_.HLA_REF = Data->user.initials;
    DocumentWindow::takeNumber();
    partner_.fix();
}

void RentalWindow::addLine() {
    DocumentLines& line = Data->DokladObsah;
    line.DOK_CIS = header_.HLA_DO1;
    line.DOK_BLO = false;
    const bool isEntered = lineEditor()->enterNew();
    if (isEntered && posting().add(line)) line.post();
}

void RentalWindow::correctLine() {
    DocumentLines& line = Data->DokladObsah;
    const double previous = line.DOK_KUS;
    const bool isEntered = lineEditor()->enterCorrection();
    if (isEntered && posting().correct(line, previous)) line.post();
}

TDokladZapujcka::TDokladZapujcka(QWidget* owner)
    : RentalWindow(owner, DataPujc->ffPujcky,
                   {.document = RentalDocument::Contract,
                    .series = &Ciselnik::CIS_PUJ,
                    .branchPriceList = BranchPriceList::Applies,
                    .title = "Doklad o zápůjčce",
                    .dateLabel = "Skut. vydáno",
                    .numberLabel = "Zápůjčka číslo"}),
      lines_(*Data, DataPujc->ffPujcky) {
    partnerForm_.display("Odběr. ceník", DataPujc->ffPujcky.HLA_CEN);
}

std::unique_ptr<RentalLineEditor> TDokladZapujcka::lineEditor() {
    return std::make_unique<TPujPolEdit>(this, DataPujc->ffPujcky);
}

void TDokladZapujcka::printDocument() {
    if (partner_.isChosen()) TDataSestavy(*Data).print(rentalContract(*Data, DataPujc->ffPujcky, Data->DokladObsah));
}

TDokladZapVratka::TDokladZapVratka(QWidget* owner)
    : RentalWindow(owner, DataPujc->ffZapVratky,
                   {.document = RentalDocument::Return,
                    .series = &Ciselnik::CIS_VRA,
                    .branchPriceList = BranchPriceList::Ignored,
                    .title = "Doklad o vrácení zápůjčky",
                    .dateLabel = "Skut. vráceno",
                    .numberLabel = "Vratka číslo"}),
      lines_(*Data, DataPujc->ffZapVratky, isNew()) {}

std::unique_ptr<RentalLineEditor> TDokladZapVratka::lineEditor() {
    return std::make_unique<TZapVraPolEdit>(this, DataPujc->ffZapVratky);
}

void TDokladZapVratka::printDocument() {
    if (partner_.isChosen()) TDataSestavy(*Data).print(rentalReturn(*Data, DataPujc->ffZapVratky, Data->DokladObsah));
}
