/*
 * Edits one rental document, its header fields bound directly to the kind's header and its lines
 * held in the shared Data->DokladObsah. The constructor loads the lines of a stored document,
 * while a new one skips the loading. The line editor works on the shared row, and only an accepted
 * entry is handed to lines_.
 */
#include "windows/rental/RentalWindows.h"

#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "reports/DataSestavy.h"
#include "windows/rental/RentalLineEditor.h"

// partnerForm_ is initialised in the class and declared before partner_, so the form column exists
// when the customer fields are built on it. Keep that order of members.
RentalWindow::RentalWindow(QWidget* owner, const RentalKind& kind)
    : DocumentWindow(owner, kind.title, kind.header, kind.series, kind.cancelledPrint), kind_(kind),
      header_(kind.header), partner_(partnerForm_, kind.header, kind.branchPriceList), lines_(kind.lines(isNew())) {
    DocumentLines& line = Data->DokladObsah;
    if (!isNew()) {
        GetDokladZap(Data->database, line, header_.HLA_DO1, kind.document, header_.HLA_CEN);
        line.first();
    }
    if (kind.showsPriceList) partnerForm_.display("Odběr. ceník", header_.HLA_CEN);

    addCarriage();
    lineGrid({line.DOK_KAV, ui::wide(line.DOK_NAZ), line.DOK_KUS, ui::titled(line.DOK_PC1, "Nájem/den"), line.DOK_CIS});
    footer().display(kind.numberLabel, header_.HLA_DO1).bold();
    notesKey();
}

void RentalWindow::addCarriage() {
    ui::Form& carriage = form().column();
    carriage.edit("SPZ vozidla", header_.HLA_SPZ);
    carriage.edit("Jméno řidiče", header_.HLA_DRV);
    carriage.edit("Číslo objed.", header_.HLA_DO2);
    // The day can be changed only while the document is new. Leaving it blank puts in today's
    // date.
    carriage.edit(kind_.dateLabel, header_.HLA_DVS).onExit([this] { fillEmptyDate(); }).setEnabled(isNew());
}

/// Rent is counted by this day, so no document goes without one.
void RentalWindow::fillEmptyDate() {
    if (header_.HLA_DVS.isEmpty()) header_.HLA_DVS = sys::today();
}

void RentalWindow::escape() {
    // The date is filled before the base class handles the escape, so that it never meets a blank
    // one.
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
    // The number ties the line to this header and is set before the editor opens on the row.
    line.DOK_CIS = header_.HLA_DO1;
    line.DOK_BLO = false;
    if (kind_.lineEditor(this)->enterNew()) (void)lines_->add(line);
}

void RentalWindow::correctLine() {
    DocumentLines& line = Data->DokladObsah;
    // The count must be read before the editor overwrites it in the shared row. When 5 pieces are
    // corrected to 8, correct() receives a line with 8 and a previous count of 5.
    const double previous = line.DOK_KUS;
    if (kind_.lineEditor(this)->enterCorrection()) (void)lines_->correct(line, previous);
}

/// A document without its customer and branch is not printed, and its window closes all the same.
bool RentalWindow::printDocument() {
    return !partner_.isChosen() || TDataSestavy(*Data).print(kind_.printout());
}
