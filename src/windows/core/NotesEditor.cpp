/*
 * Edits the note of one document in a memo: the constructor loads the lines, and confirm() writes
 * them back under the same document number.
 */
#include "windows/core/NotesEditor.h"

#include "core/DataModules.h"
#include "core/Notes.h"
#include "platform/ui/Editor.h"
#include "platform/ui/Memo.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

constexpr int longestNote = 300;

class TPoznamkyDokladu : public ui::Editor {
public:
    explicit TPoznamkyDokladu(const QString& document) : Editor(nullptr, "Poznámky k dokladu"), document_(document) {
        memo_.limit(longestNote).setAccessibleName("Poznámka");
        body().addWidget(&memo_, 1);
        form().note("Ukončení zápisu CTRL END");
        ui::Display& count = form().display("Počet řádků  poznámky", 3).plain();
        // Connected before the stored lines are set, so that loading them already updates the
        // count.
        connect(&memo_, &ui::Memo::textChanged, this, [this, &count] { count.setNum(int(memo_.lines().size())); });
        memo_.setLines(noteLines(Data->database, document));
        // Takes the user from the memo to the confirm button, as the note on the form promises.
        key(Qt::CTRL | Qt::Key_End, [this] { focus(confirmButton()); });
    }

private:
    bool confirm() override {
        saveNote(Data->database, document_, memo_.lines());
        return true;
    }

    // Kept for confirm(), which runs after the constructor and stores under this number.
    QString document_;
    ui::Memo memo_{this, Data->ffPoznamky.POZ_TEX.size(), 8};
};

} // namespace

void GetPoznamky(const QString& document) {
    TPoznamkyDokladu(document).run();
}
