/*
 * Builds the window of one document from its kind's description and joins three parts: the
 * customer's fields, the kind's own header fields and the routine that posts lines. The
 * constructor lays out the form and the grid; after that the base class calls the overrides as the
 * user works. Taking the number is the turning point: it fixes the partner, opens the lines and
 * rewords the labels. Whether lines may still be entered is asked anew at each line operation, not
 * remembered from the opening.
 */
#include "windows/documents/CustomerDocumentWindow.h"

#include "core/DataModules.h"
#include "core/tables/DocumentHeader.h"
#include "platform/system/Clock.h"
#include "platform/ui/PanelGrid.h"
#include "reports/DataSestavy.h"

#include <QKeyEvent>

CustomerDocumentWindow::CustomerDocumentWindow(QWidget* owner, const CustomerDocumentKind& kind)
    : DocumentWindow(owner, kind.title, kind.header, kind.series, kind.cancelledPrint), kind_(kind),
      header_(kind.header), partner_(partnerForm_, kind.header, kind.terms, kind.invoice, kind.customerTaken),
      lines_(kind.lines.routine(isNew())) {
    // Two passes over the fields, so that the price list comes below those under the customer and
    // before the second column is begun.
    for (const HeaderField& field : kind.fields)
        if (field.place == HeaderField::Place::UnderCustomer) addField(field);
    if (!kind.priceListLabel.isEmpty()) partnerForm_.display(kind.priceListLabel, header_.HLA_CEN);
    for (const HeaderField& field : kind.fields)
        if (field.place == HeaderField::Place::Beside) addField(field);

    kind.lines.show();
    if (!isNew()) kind.lines.table.first();
    if (kind.lines.panelText)
        lineGrid(new ui::PanelGrid(*kind.lines.panelText, kind.lines.columns, this));
    else
        lineGrid(kind.lines.columns);
    if (kind.lines.colours) grid().colourRows(kind.lines.colours);
    footer().display(kind.numberLabel, header_.HLA_DO1).bold();
    for (const auto& [label, field] : kind.footer)
        footer().beside().display(label, *field);
    notesKey();
    for (const LineCommand& command : kind.lineCommands)
        addLineCommand(command);
    enableLines(takesLines());
    enablePrint(kind.printout || kind.print);
    partner_.customerField().onExit([this] { reword(); });
    reword();
}

void CustomerDocumentWindow::addField(const HeaderField& field) {
    // The second column is made for the first field that needs it, so a kind without such fields
    // keeps a single column.
    if (field.place == HeaderField::Place::Beside && !beside_) beside_ = &form().column();
    ui::Form& form = field.place == HeaderField::Place::Beside ? *beside_ : partnerForm_;
    ui::Edit* const added = addHeaderField(form, field, this);
    // A drop-down list has no edit to work on, so its caption, its dates and its editable setting
    // are passed over.
    if (!added) return;
    ui::Edit& edit = *added;
    if (field.caption) captions_.emplace_back(form.captionOf(edit), field.caption);
    if (field.editable == HeaderField::Editable::Never) edit.setEnabled(false);
    // A field with both a date to fill and a caption gets this handler alone; its label is
    // reworded when the customer field is left or the number is taken.
    if (field.todayWhenEmpty) edit.onExit([this] { fillEmptyDates(); });
    // A field that the document's words depend on, such as its price list.
    if (field.caption && !field.todayWhenEmpty) edit.onExit([this] { reword(); });
    if (field.editable == HeaderField::Editable::WhileNew) edit.setEnabled(isNew());
    if (field.editable == HeaderField::Editable::WhileTakingLines) edit.setEnabled(takesLines());
}

/// The day by which a document goes is never left empty.
void CustomerDocumentWindow::fillEmptyDates() {
    // Goes over all such fields, not just the one being left, and keeps a date that is already
    // there.
    for (const HeaderField& field : kind_.fields)
        if (field.todayWhenEmpty && field.field.isEmpty()) field.field.setValue(sys::today());
}

void CustomerDocumentWindow::reword() {
    for (const auto& [label, caption] : captions_)
        if (const QString text = caption(); !text.isEmpty()) label->setText(text);
}

void CustomerDocumentWindow::addLineCommand(const LineCommand& command) {
    const auto run = [this, command] {
        if (!takesLines()) return;
        // A command's own isTaken replaces the test of the header altogether; isHeaderComplete is
        // not asked as well.
        newLineBy(command.isTaken ? command.isTaken() : isHeaderComplete(), [this, &command] { command.run(this); });
    };
    if (command.caption.isEmpty())
        key(command.key, run);
    else
        this->command(command.caption, command.key, run);
}

void CustomerDocumentWindow::escape() {
    // The dates come first, so that closing and the base class find them filled.
    fillEmptyDates();
    if (kind_.closing && !isNew()) kind_.closing();
    DocumentWindow::escape();
}

// Acts only on a new document of a kind that copies: the copy brings the partner and the lines
// along with the number. If no number is taken, the partner stays open to change. Otherwise the
// address has to be shown here, since nobody chose the partner through the fields.
void CustomerDocumentWindow::firstShown() {
    if (!kind_.copy || !isNew()) return;
    header_.HLA_REF = Data->user.initials;
    if (!takeNumberBy(kind_.copy)) return;
    partner_.fix();
    partner_.showPartner();
    kind_.lines.show();
    kind_.lines.table.first();
    focus(grid());
}

void CustomerDocumentWindow::takeNumber() {
    header_.HLA_REF = Data->user.initials;
    DocumentWindow::takeNumber();
    // The partner is fixed only after the base class has returned, so an error while taking the
    // number leaves the fields editable.
    partner_.fix();
    kind_.lines.show();
    reword();
}

void CustomerDocumentWindow::startLine() {
    lines_->start();
}

void CustomerDocumentWindow::addLine() {
    if (takesLines() && kind_.lines.lineEditor(this, *lines_)->enterNew()) (void)lines_->add();
}

void CustomerDocumentWindow::correctLine() {
    if (!takesLines()) return;
    // Read before the editor can change the line: if the count goes from 5 to 8, correct() is
    // given 5.
    const double previous = lines_->count();
    if (kind_.lines.lineEditor(this, *lines_)->enterCorrection()) (void)lines_->correct(previous);
}

/// A document without its customer and branch is not printed, and its window closes all the same.
bool CustomerDocumentWindow::printDocument() {
    if (!partner_.isChosen()) return true;
    // Also an unnumbered one, which prints with no total.
    if (kind_.closing) kind_.closing();
    // The kind's own print goes before the report, and the answer of whichever ran is passed on.
    return kind_.print ? kind_.print(this) : TDataSestavy(*Data).print(kind_.printout());
}

bool CustomerDocumentWindow::keyPressed(const QKeyEvent& key) {
    if (kind_.onSpace && key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier) kind_.onSpace();
    return false;
}
