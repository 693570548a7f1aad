/*
 * Fills the stock figures in the line dialogs of contracts and returns. The base class calls
 * showFigures() when a card has been taken or a correction opens, and previous() is used to leave
 * out what the line itself already holds.
 */
#include "windows/rental/LineEditors.h"

#include "core/DataModules.h"
#include "platform/text/Numbers.h"

TPujPolEdit::TPujPolEdit(QWidget* owner, const RentalHeader& contract, const DocumentLineRoutine& lines)
    : FreePiecesEditor(owner, contract.HLA_CEN, lines) {
    countField("Počet vydaných kusů");
}

void FreePiecesEditor::showBooked(const Sortiment& item) {
    owned_.setText(text::general(item.SOR_MAJ));
    lent_.setText(text::general(item.SOR_PUJ));
    free_.setText(text::general(item.SOR_VOL));
    reserved_.setText(text::general(item.SOR_PBL - previous()));
}

/// A corrected line is shown as if its pieces had not gone out yet.
void TPujPolEdit::showFigures(const Sortiment& item) {
    // With 10 pieces lent, 5 free and a corrected line of 3, the dialog shows 7 lent and 8 free.
    owned_.setText(text::general(item.SOR_MAJ));
    lent_.setText(text::general(item.SOR_PUJ - previous()));
    free_.setText(text::general(item.SOR_VOL + previous()));
    if (!isCorrection()) reserved_.setText(text::general(item.SOR_PBL));
}

TZapVraPolEdit::TZapVraPolEdit(QWidget* owner, const RentalHeader& rentalReturn, const DocumentLineRoutine& lines)
    : RentalLineEditor(owner, rentalReturn.HLA_CEN, lines),
      block_(form().checkBox("Zablokovat položku pro pronájem", Data->DokladObsah.DOK_BLO)) {}

void TZapVraPolEdit::showFigures(const Sortiment& item) {
    onRent_.setText(text::general(available(item)));
    // The tick can be set only while the line is new.
    block_.setEnabled(!isCorrection());
}
