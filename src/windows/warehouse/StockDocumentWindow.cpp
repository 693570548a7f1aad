/*
 * Builds the editing window of a stock document from its kind's description: header fields, line
 * grid, commands and footer. Two conditions govern most of it: whether the document has its number
 * yet, and whether the kind still lets it take lines. A command that asks a question first makes a
 * new document take its number, after which the fields meant only for new documents are locked.
 * The window remembers whether it took the number itself and whether a line was started, which can
 * settle its result after printing.
 */
#include "windows/warehouse/StockDocumentWindow.h"

#include "platform/ui/Form.h"
#include "windows/documents/Failures.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace {

/// The key that starts a line as a copy.
QKeyCombination copyKey(QKeyCombination key) {
    // F2 becomes Shift+F2; a key that already carries Shift comes back unchanged and so could not
    // have a separate copy key.
    return QKeyCombination(key.keyboardModifiers() | Qt::ShiftModifier, key.key());
}

} // namespace

StockDocumentWindow::StockDocumentWindow(QWidget* list, const StockDocumentKind& kind)
    : DocumentWindow(list, kind.title, kind.header, kind.series, CancelledPrint::Closes), kind_(kind) {
    addFields();
    lineGrid(kind.lines.columns, kind.lines.buttons);
    // Commands without afterPrint are left to addLineCommands(), so the two filters between them
    // take each command once.
    for (const StockCommand& command : kind.windowCommands)
        if (command.afterPrint) addCommand(command);
    addFooter();
    enableLines(takesLines());
}

void StockDocumentWindow::addFields() {
    // A single untitled column is not set up as a column: the stocktaking's two fields, for
    // example, go straight onto the form.
    const bool isWholeForm = kind_.fields.size() == 1 && kind_.fields.front().title.isEmpty();
    for (const HeaderColumn& column : kind_.fields) {
        ui::Form& fields = isWholeForm ? form() : form().column(column.title);
        for (const HeaderField& field : column.fields)
            addField(fields, field);
    }
}

void StockDocumentWindow::addField(ui::Form& form, const HeaderField& field) {
    ui::Edit* const added = addHeaderField(form, field, this);
    if (!added) return;
    ui::Edit& edit = *added;
    switch (field.editable) {
    case HeaderField::Editable::Always: break;
    case HeaderField::Editable::WhileNew:
        edit.setEnabled(isNew());
        whileNew_.push_back(&edit);
        break;
    case HeaderField::Editable::WhileTakingLines: edit.setEnabled(takesLines()); break;
    case HeaderField::Editable::Never: edit.setEnabled(false); break;
    }
}

void StockDocumentWindow::addFooter() {
    footer().display(kind_.numberLabel, kind_.header.number).bold();
    for (const auto& [label, field] : kind_.footer)
        footer().beside().display(label, *field).bold();
}

void StockDocumentWindow::addLineCommands() {
    if (kind_.lines.newLine.copy)
        key(copyKey(Qt::Key_F2), [this] {
            if (takesLines()) newLineBy(isHeaderComplete(), [this] { addLine(); });
        });
    for (const LineCommand& command : kind_.lineCommands)
        addLineCommand(command);
    for (const StockCommand& command : kind_.windowCommands)
        if (!command.afterPrint) addCommand(command);
    if (kind_.hasNotes) notesKey();
    if (kind_.lines.remove) grid().allowDelete([this] { failingAs(lineFailed, kind_.lines.remove); });
    if (!kind_.closingButton.isEmpty())
        button(kind_.closingButton, [this] { done(isNew() ? Rejected : Accepted); }).setFocusPolicy(Qt::NoFocus);
}

void StockDocumentWindow::addLineCommand(const LineCommand& command) {
    // The command is captured by reference, so the kind must outlive the window; StockDocumentList
    // owns it for that long.
    const auto run = [this, &command] {
        if (!takesLines()) return;
        newLineBy(!command.isTaken || command.isTaken(), [this, &command] { enterLine(command.run, command.copy); });
    };
    if (command.caption.isEmpty())
        key(command.key, run);
    else
        this->command(command.caption, command.key, run).setEnabled(takesLines());
    // The copy state that the key leaves makes it a copy.
    if (command.copy) key(copyKey(command.key), run);
}

void StockDocumentWindow::addCommand(const StockCommand& command) {
    const auto run = [this, &command] {
        if (command.needsNumber && isNew()) return;
        if (!command.ask) {
            if (command.run(this)) done(Accepted);
            return;
        }
        // The question comes before the number: a cancelled one returns an empty function, and a
        // new document stays unnumbered. The work itself can rely on the number.
        const std::function<void()> work = command.ask(this);
        if (!work) return;
        if (isNew()) takeNumber();
        work();
    };
    if (command.caption.isEmpty()) return key(command.key, run);
    QPushButton& added = this->command(command.caption, command.key, run);
    if (command.whileTakingLines) added.setEnabled(takesLines());
}

void StockDocumentWindow::enterLine(const std::function<void(QWidget*)>& enter,
                                    const std::function<void(QWidget*)>& copy) {
    // Set before the line editor opens, so an entry that is then cancelled still counts as started
    // for KeptAfterPrint::LineStarted.
    hasStartedLine_ = true;
    (copies_ && copy ? copy : enter)(this);
}

void StockDocumentWindow::takeNumber() {
    kind_.stampNumbered();
    DocumentWindow::takeNumber();
    isNumberedHere_ = true;
    for (QWidget* field : whileNew_)
        field->setEnabled(false);
    // The lines were ranged before the number existed, so they are ranged again to the one just
    // taken.
    kind_.lines.show(kind_.header.number);
}

void StockDocumentWindow::addLine() {
    enterLine(kind_.lines.newLine.enter, kind_.lines.newLine.copy);
}

void StockDocumentWindow::correctLine() {
    kind_.lines.correction.enter(this);
}

bool StockDocumentWindow::printDocument() {
    return (!kind_.printsFromWindow || kind_.printsFromWindow()) && kind_.print(*this);
}

void StockDocumentWindow::closeAfterPrint() {
    done(isKept() ? Accepted : Rejected);
}

bool StockDocumentWindow::isKept() const {
    // A document that may not be printed from the window counts as not kept, whatever the rule
    // below says. Under NumberedHere, a stored document that was only reopened gives Rejected, one
    // numbered in this window Accepted.
    if (kind_.printsFromWindow && !kind_.printsFromWindow()) return false;
    switch (kind_.keptAfterPrint) {
    case KeptAfterPrint::NumberedHere: return isNumberedHere_;
    case KeptAfterPrint::LineStarted: return hasStartedLine_;
    case KeptAfterPrint::Numbered: return !isNew();
    }
    return false;
}

bool StockDocumentWindow::keyPressed(const QKeyEvent& key) {
    const QKeyCombination pressed(key.modifiers(), Qt::Key(key.key()));
    const auto copiesBy = [pressed](QKeyCombination line) { return pressed == copyKey(line); };
    // Worked out anew at each key press, so a plain F2 after Shift+F2 enters a fresh line again.
    copies_ = (kind_.lines.newLine.copy && copiesBy(Qt::Key_F2)) ||
              std::any_of(kind_.lineCommands.begin(), kind_.lineCommands.end(),
                          [&](const LineCommand& command) { return command.copy && copiesBy(command.key); });
    // Also from a field, into which the space is typed all the same.
    if (kind_.onSpace && key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier) kind_.onSpace(this);
    return false;
}
