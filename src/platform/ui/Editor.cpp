/*
 * Runs a window of fields on one table row. runOn() locks the row unless it is new and puts it
 * into edit, the confirming button posts and closes, and the final cancel() drops what was not
 * posted.
 */
#include "platform/ui/Editor.h"

#include "platform/db/EditLock.h"
#include "platform/db/Table.h"

#include <QScopedValueRollback>

#include <optional>

namespace ui {

Editor::Editor(QWidget* owner, const QString& title, const Buttons& buttons) : Window(owner, title) {
    if (buttons.cancelFirst) cancelFirst();
    confirmButton_ = &button(buttons.confirm, [this] {
        if (!confirm()) return;
        // An exception from post() skips accept(), so the window stays open.
        if (posted_ && posted_->isEditing()) posted_->post();
        accept();
    });
    cancellingButton_ = &cancelButton(buttons.cancel);
}

void Editor::continues(Edit& last, Edit& next) {
    last.onTabExit([this, &next](bool backwards) {
        if (!backwards) focus(next);
    });
}

bool Editor::runOn(db::Table& table) {
    std::optional<db::EditLock> lock;
    if (table.state() != db::State::Inserting) lock.emplace(table);
    table.edit();

    // Restores the former value even when run() throws, so that a later plain run() posts nothing.
    const QScopedValueRollback posting(posted_, &table);
    const bool confirmed = run();
    table.cancel();
    return confirmed;
}

} // namespace ui
