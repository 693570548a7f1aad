/*
 * Gives code lists a common height and a common pair of F2 and F4 editing commands.
 */
#include "windows/core/CodeList.h"

CodeList::CodeList(QWidget* owner, const QString& title, const ui::Columns& columns) : ListWindow(owner, title) {
    constexpr int usualLines = 8;
    this->columns(columns);
    grid().setPreferredLines(usualLines);
}

void CodeList::addEditing(const ui::Action& runEditor, ui::Action fillNewRow) {
    // The actions are copied, because the command outlives this call. The new row is filled before
    // the editor sees it.
    command("F2 Nový", Qt::Key_F2, [this, runEditor, fillNewRow = std::move(fillNewRow)] {
        table().append();
        if (fillNewRow) fillNewRow();
        runEditor();
    });
    // Nothing here puts the row into edit, so runEditor must handle a stored row as well as an
    // appended one.
    rowCommand("F4 Oprava", Qt::Key_F4, runEditor);
}

void CodeList::showEditingDisabled() {
    command("F2 Nový", {});
    command("F4 Oprava", {});
}
