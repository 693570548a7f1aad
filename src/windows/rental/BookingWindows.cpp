#include "windows/rental/BookingWindows.h"

#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "rental/BookingLines.h"
#include "rental/Bookings.h"
#include "reports/DataSestavy.h"
#include "windows/documents/Failures.h"
#include "windows/rental/BulkCardEntry.h"

#include <QKeyEvent>
#include <QPushButton>

BookingWindow::BookingWindow(QWidget* owner, const BookingKind& kind)
    : DocumentWindow(owner, kind.title, kind.header, kind.series, kind.cancelledPrint), kind_(kind),
      header_(kind.header), line_(DataPujc->ffPujcBlokPol),
      partner_(partnerForm_, kind.header, BranchPriceList::Applies) {
    if (kind.hasReturn) {
        partnerForm_.edit("Vratka", header_.HLA_DO2).check([this](QString& number) { return takeReturn(number); });
        if (!isNew()) returned_.load(header_.HLA_DO2.get().trimmed());
    }
    partnerForm_.display("Odběr.ceník", header_.HLA_CEN);
    addDetails();

    showLines();
    lineGrid(kind.lineColumns);
    if (kind.lineColours) grid().colourRows(kind.lineColours);
    footer().display("Blokace číslo", header_.HLA_DO1).bold();
    notesKey();
    if (kind.takesBulkCards) key(Qt::Key_F3, [this] { failingAs(lineFailed, [this] { enterBulkCards(); }); });
    enableLines();
}

void BookingWindow::addDetails() {
    ui::Form& details = form().column();
    details.edit("Zablokoval", header_.HLA_KDO);
    expiry_ = &details.edit(kind_.expiryLabel, header_.HLA_EXP).onExit([this] {
        if (header_.HLA_EXP.isEmpty()) header_.HLA_EXP = sys::today();
    });
}

/// The lines of the document's number and of its kind alone: the other kind numbers from a series of its own.
void BookingWindow::showLines() {
    line_.close();
    line_.use(line_.DO1);
    line_.setRange(line_.DO1, header_.HLA_DO1.get());
    const int kind = kind_.lineKind;
    line_.setFilter(
        [this, kind] { return (line_.BLO_TYP.get() == BookingLineKind::damage) == (kind == BookingLineKind::damage); });
}

/// A closed document keeps its lines and its expiry as they are.
void BookingWindow::enableLines() {
    const bool open = isOpen();
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == "F2 Nová" || button->text() == "F4 Oprava") button->setEnabled(open);
    expiry_->setEnabled(open);
}

bool BookingWindow::takeReturn(QString& number) {
    number = number.trimmed();
    if (number == ReturnedPieces::noReturn) return true;
    if (returned_.load(number)) return true;
    sys::showMessage("Doklad vratky " + number + " nebyl nalezen ");
    number.clear();
    return false;
}

void BookingWindow::takeNumber() {
    header_.HLA_REF = Data->user.initials;
    DocumentWindow::takeNumber();
    partner_.fix();
    showLines();
}

std::unique_ptr<RentalLineEditor> BookingWindow::lineEditor() {
    if (kind_.hasReturn)
        return std::make_unique<TVadyPolEdit>(this, static_cast<const PujcVadyHlav&>(header_), returned_);
    return std::make_unique<TBloPolEdit>(this, header_);
}

void BookingWindow::addLine() {
    if (!isOpen()) return;
    line_.BLO_TYP = kind_.lineKind;
    line_.BLO_DOK = header_.HLA_DO1;
    line_.BLO_ODB = header_.HLA_NAC;
    if (lineEditor()->enterNew()) (void)BookingLines(*Data, header_, kind_.lineKind).add(line_);
}

void BookingWindow::correctLine() {
    if (!isOpen()) return;
    const double previous = line_.BLO_KUS;
    if (lineEditor()->enterCorrection()) (void)BookingLines(*Data, header_, kind_.lineKind).correct(line_, previous);
}

/// Like F2: only on an open document that has its partner and price list, which then takes its number.
void BookingWindow::enterBulkCards() {
    if (!isOpen()) return;
    if (!isHeaderComplete()) return focus(partnerField());
    if (isNew()) takeNumber();
    focus(grid());
    enterBulkCard(this, header_);
}

void BookingWindow::markLine() {
    if (!line_.hasRow()) return;
    line_.edit();
    line_.BLO_SEL = !line_.BLO_SEL.get();
    line_.post();
}

bool BookingWindow::keyPressed(const QKeyEvent& key) {
    // The mark is set from any field, and the space is typed there all the same.
    if (kind_.marksLines && key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier) markLine();
    return false;
}

/// A document without its customer and branch is not printed, and its window closes all the same.
bool BookingWindow::printDocument() {
    return !partner_.isChosen() || TDataSestavy(*Data).print(kind_.printout());
}
