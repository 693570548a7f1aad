#pragma once

// The entries of which the descriptions of both families of documents are made: those made out to a customer
// (CustomerDocumentKind) and those without a partner (StockDocumentKind).

#include "platform/db/Field.h"
#include "platform/ui/Edit.h"

#include <QKeyCombination>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

/// A command of the list on its current header.
struct ListCommand {
    QString caption; ///< of its button; none for a key alone
    QKeyCombination key;
    std::function<void(QWidget* list)> run;
    bool needsRight = false; ///< the one that opening the document needs
    QString menuLine = {};   ///< in the list's menu of documents, if it has one
    bool startsNew = false;  ///< and then starts a new document, as "F2 Nový" does
    bool reachedByTab = false;
    bool needsRow = true; ///< or it works in an empty list too
};

/// A key of the window that works on the lines as F2 does: only on a document that takes lines and whose header is
/// complete, which takes its number first. Its failure is shown as that of a line.
struct LineCommand {
    QKeyCombination key;
    std::function<void(QWidget* window)> run;
    QString caption = {}; ///< of its button; none for a key alone
    /// In place of the header's being complete: whether the document takes this line as it stands. It tells the user
    /// why not, if it does.
    std::function<bool()> isTaken = {};
    /// The same line as a copy of the current one: Shift with the key starts it, and so does the button while the
    /// last key pressed in the window was such a one. Only a window of documents without a partner copies lines.
    std::function<void(QWidget* window)> copy = {};
};

/// A field of the header besides the customer's.
struct HeaderField {
    enum class Place { UnderCustomer, Beside };
    enum class Editable { Always, WhileNew, WhileTakingLines, Never };

    QString label;
    db::Field& field;
    Place place = Place::Beside;
    Editable editable = Editable::Always;
    /// Filled with today when it is left empty, and when the window closes: the document goes by this day.
    bool todayWhenEmpty = false;
    std::function<bool(QString& typed)> check = {};
    /// Makes it a code field, whose picker the window owns.
    std::function<ui::Codes(QWidget* window)> codes = {};
    /// A picker of the code field that is cancelled empties it.
    bool emptiedByCancel = false;
    /// A date's calendar has this title.
    QString calendarTitle = {};
    /// Makes it a drop-down list of these values, to which of the settings here only `check` applies.
    QStringList choices = {};
    /// Words the label anew when the window opens, a customer is taken and the document takes its number; an empty
    /// text leaves it.
    std::function<QString()> caption = {};
};

namespace ui {
class Form;
}

/// Adds the field to the form as its description says: a drop-down list, or an edit with its check, its codes (whose
/// picker `window` owns) and its calendar. Answers the edit, or none for a list; when it may be changed is the
/// window's.
ui::Edit* addHeaderField(ui::Form& form, const HeaderField& field, QWidget* window);
