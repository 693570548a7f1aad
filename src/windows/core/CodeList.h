#pragma once

#include "platform/ui/ListWindow.h"

/// A small table of codes and their names: run() shows it, and choose() or ui::codesIn() picks from it.
class CodeList : public ui::ListWindow {
public:
    CodeList(QWidget* owner, const QString& title, const ui::Columns& columns);

protected:
    /// "F2 Nový" and "F4 Oprava" with this editor. `fillNewRow` gives a new row its first values.
    template <class Editor>
    void editIn(ui::Action fillNewRow = {}) {
        const auto runEditor = [this] { Editor(this).runOn(table()); };
        addEditing(runEditor, std::move(fillNewRow));
    }
    /// The same buttons, grey, on a list that comes with the database.
    void showEditingDisabled();

private:
    void addEditing(const ui::Action& runEditor, ui::Action fillNewRow);
};
