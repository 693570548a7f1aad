/*
 * Runs a document's window: edit() shows it, the F-key commands work on the header and on the
 * grid's table, and the header is posted once the window is accepted. lineGrid() has to come
 * before enableLines(), enablePrint() and the line commands, since it sets the grid and the
 * buttons that they use. F2 and F4 both start lines through lineCommand(), which cancels a line
 * left unposted and puts a headline over an error.
 */
#include "windows/documents/DocumentWindow.h"

#include "core/tables/DocumentHeader.h"
#include "platform/ui/Navigator.h"
#include "windows/core/NotesEditor.h"
#include "windows/documents/Failures.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScopeGuard>

DocumentWindow::DocumentWindow(QWidget* owner, const QString& title, HeaderFields header, Series series,
                               CancelledPrint cancelledPrint)
    : Window(owner, title), header_(header), series_(series), cancelledPrint_(cancelledPrint) {}

bool DocumentWindow::edit() {
    if (!isNew()) focus(*grid_);
    if (!run()) return false;
    header_.table.post();
    return true;
}

bool DocumentWindow::isNew() const {
    return header_.table.state() == db::State::Inserting;
}

void DocumentWindow::escape() {
    // Rejected makes edit() return false without posting, so a header still being inserted is left
    // to the caller; a numbered document is accepted even on Esc, and its last changes are posted.
    done(isNew() ? Rejected : Accepted);
}

void DocumentWindow::lineGrid(const ui::Columns& columns, const LineButtons& buttons) {
    lineGrid(new ui::Grid(columns, this), buttons);
}

void DocumentWindow::lineGrid(ui::Grid* grid, const LineButtons& buttons) {
    body().addWidget(grid_ = grid, 1);
    newLine_ = &command(buttons.newLine, Qt::Key_F2, [this] {
        newLineBy(isHeaderComplete(), [this] {
            startLine();
            addLine();
        });
    });
    // The reference to `buttons` is used only during this call; the key's handler, which runs
    // later, holds just `this`.
    const auto addCorrection = [this, &buttons] {
        if (buttons.correction.isEmpty()) return;
        correction_ = &command(buttons.correction, Qt::Key_F4, [this] {
            if (!takesCorrection()) return focus(partnerField());
            lineCommand([this] { startCorrection(); });
        });
    };
    if (!buttons.correctionLast) addCorrection();
    if (buttons.hasNavigator) addToBar(new ui::Navigator(*grid_));
    addLineCommands();
    if (buttons.correctionLast) addCorrection();
    print_ = &command("F8 Tisk", Qt::Key_F8, [this] { printAndClose(); });
    key(Qt::SHIFT | Qt::Key_F8, [this] {
        // The shortcut has no button of its own, so it looks at F8's button to respect
        // enablePrint().
        if (print_->isEnabled()) printAndClose();
    });
    if (!buttons.closing.isEmpty()) cancelButton(buttons.closing).setFocusPolicy(Qt::NoFocus);
}

ui::Form& DocumentWindow::footer() {
    if (!footer_) body().addWidget(footer_ = new ui::Form(this));
    return *footer_;
}

void DocumentWindow::notesKey() {
    key(Qt::Key_F9, [this] {
        if (!isNew()) GetPoznamky(header_.number);
    });
}

void DocumentWindow::enablePrint(bool enabled) {
    print_->setEnabled(enabled);
}

void DocumentWindow::enableLines(bool enabled) {
    newLine_->setEnabled(enabled);
    if (correction_) correction_->setEnabled(enabled);
}

void DocumentWindow::takeNumber() {
    numberDocument(header_.number, header_.date, series_, lock_);
}

void DocumentWindow::startLine() {
    grid_->table().append();
}

void DocumentWindow::lineCommand(const ui::Action& command) {
    // Declared first, so that it runs after the command on every way out, an exception included.
    const auto dropUnposted = qScopeGuard([this] { grid_->table().cancel(); });
    failingAs(lineFailed, command);
}

void DocumentWindow::newLineBy(bool isTaken, const ui::Action& enter) {
    if (!isTaken) return focus(partnerField());
    lineCommand([this, &enter] {
        // The number comes before the line is started, and a document that already has one skips
        // this step.
        if (isNew()) takeNumber();
        focus(*grid_);
        enter();
    });
}

void DocumentWindow::startCorrection() {
    if (!grid_->table().hasRow()) return focus(partnerField());
    focus(*grid_);
    grid_->table().edit();
    correctLine();
}

void DocumentWindow::printAndClose() {
    if (printDocument() || cancelledPrint_ == CancelledPrint::Closes) closeAfterPrint();
}
