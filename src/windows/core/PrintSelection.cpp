/*
 * Holds the common dialog for printing a document with its companions, and the two dialogs built
 * on it. A derived constructor declares its counts, then the preview and printer, then the keys;
 * confirm() checks the counts, and choose() turns them into numbers. The order of the count()
 * calls fixes the positions in Chosen::copies, which the derived types name by constants.
 */
#include "windows/core/PrintSelection.h"

#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "windows/core/PrintDialog.h"

#include <QCheckBox>

namespace {

constexpr int copiesDigits = 3;

} // namespace

PrintSelection::PrintSelection(QWidget* owner, const QString& title) : Editor(owner, title, {.confirm = "Tisk"}) {}

ui::Edit& PrintSelection::count(const QString& label, int copies) {
    // A text field, so whether it holds a whole number is checked in confirm().
    ui::Edit& count = form().edit(label, ui::Kind::Text, copiesDigits);
    count.set(QString::number(copies));
    return *counts_.emplace_back(&count);
}

void PrintSelection::previewAndPrinter() {
    preview_ = &form().checkBox("Náhled před tiskem");
    printer_ = &addPrinterChoice(form(), "Vybraná tiskárna", Data->configuration.mainPrinter);
    onEnter(*preview_, [this] { focus(*printer_); });
}

void PrintSelection::printKeys() {
    key(Qt::Key_F8, [this] { confirmButton().click(); });
    // preview_ is null until previewAndPrinter() has run, so a dialog that calls printKeys() has
    // to call that as well.
    key(Qt::Key_F12, [this] { preview_->toggle(); });
}

bool PrintSelection::confirm() {
    for (ui::Edit* count : counts_) {
        // Written back into the field, so that choose() later finds a number there too.
        if (count->text().trimmed().isEmpty()) count->set("0");
        if (!text::parseInteger(count->text().trimmed())) {
            sys::showMessage("Počet kopií \"" + count->text().trimmed() + "\" není celé číslo.");
            // The check ends at the first bad count and puts the user on it.
            focus(*count);
            return false;
        }
    }
    return true;
}

std::optional<PrintSelection::Chosen> PrintSelection::choose() {
    if (!run()) return std::nullopt;
    Chosen chosen{.preview = preview_->isChecked(), .printer = printer_->currentIndex()};
    // confirm() has let through only counts that parse, so the parsed value is used without
    // another test.
    for (const ui::Edit* count : counts_)
        chosen.copies.push_back(int(*text::parseInteger(count->text().trimmed())));
    Data->configuration.mainPrinter = chosen.printer;
    return chosen;
}

TVyberTiskuForm::TVyberTiskuForm(QWidget* owner) : PrintSelection(owner, "Výběr typu dokladu pro tisk") {
    constexpr int invoiceCopies = 3;
    count("Počet tisků faktury", invoiceCopies);
    count("Počet tisků dodacího listu", 1);
    previewAndPrinter();
    printKeys();
}

TVyberTiskuDobForm::TVyberTiskuDobForm(QWidget* owner) : PrintSelection(owner, "Výběr typu dokladu pro tisk") {
    constexpr int creditNoteCopies = 3;
    count("Počet tisků dobropisu", creditNoteCopies);
    // This count holds position 1, which keeps the confirmation at receiptConfirmation = 2. Left
    // untouched, the dialog gives copies {3, 0, 1}, and destination(2) prints 1 copy.
    count("Počet tisků příjemky na sklad", 0);
    count("Počet tisků potvrzení příjmu", 1);
    previewAndPrinter();
    printKeys();
}
