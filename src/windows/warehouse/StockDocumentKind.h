#pragma once

// Documents without a partner (stocktakings, repricings, offers) open in one list and one window, StockDocumentList
// and StockDocumentWindow. A kind is one description of all in which it differs; it writes no list or window code of
// its own. Their lists test no right.

#include "core/Configuration.h"
#include "core/NumberSeries.h"
#include "platform/ui/Column.h"
#include "platform/ui/SearchDialog.h"
#include "windows/documents/DescriptionParts.h"
#include "windows/documents/DocumentList.h"
#include "windows/documents/DocumentWindow.h"

#include <functional>
#include <vector>

/// F2's line or F4's correction: the dialog that fills it and posts it through the document's routine, on the
/// window's table of lines.
struct StockLine {
    /// Whether the document takes the line as it stands; if not, the focus only goes to the lines. It tells the user
    /// why not, if it does.
    std::function<bool()> isTaken = [] { return true; };
    std::function<void(QWidget* window)> enter;
    /// As LineCommand::copy, with Shift+F2.
    std::function<void(QWidget* window)> copy = {};
};

/// The lines of a document: their table, how they are shown, and how they are entered.
struct StockLinesOfKind {
    db::Table& table; ///< the cursor of the window's grid
    ui::Columns columns;
    /// Ranges `table` on the document of this number, or on none for an empty one: when the window opens, when a new
    /// document has taken its number, and before the list prints one.
    std::function<void(const QString& number)> show;
    LineButtons buttons;
    StockLine newLine;
    /// Where `buttons` have a correction. The window has put the current line into edit.
    StockLine correction = {};
    /// Ctrl+Del in the grid deletes the current line by this, after the grid's question; its failure is shown as that
    /// of a line. None: the grid deletes no line.
    std::function<void()> remove = {};
};

/// A key of the window besides those of its lines, with its button if it has a caption.
struct StockCommand {
    QString caption;
    QKeyCombination key;
    /// What it does. True ends the window with OK, so that the list stores the header.
    std::function<bool(QWidget* window)> run = {};
    /// In place of `run`: asks first, and gives the work, or none when the user cancelled; the document then takes
    /// its number if it is new, and the work is done.
    std::function<std::function<void()>(QWidget* window)> ask = {};
    bool needsNumber = false;      ///< does nothing on a new document
    bool whileTakingLines = false; ///< disabled with F2 on a document that takes no lines
    bool afterPrint = false;       ///< its button stands after "F8 Tisk"
};

/// Fields of the header side by side. A single column without a title is the whole form. Of a field, its `place`,
/// `todayWhenEmpty` and `caption` belong to documents made out to a customer.
struct HeaderColumn {
    QString title;
    std::vector<HeaderField> fields;
};

/// When the window ends with OK after F8, printed or not, so that its list stores the header.
enum class KeptAfterPrint {
    NumberedHere, ///< the document took its number in this window
    LineStarted,  ///< a line of it was started in this window
    Numbered,     ///< it has its number, from here or from before
};

struct StockDocumentKind {
    HeaderFields header;
    Series series;
    /// Asks how, and prints the document on which `header` stands; false when the user cancelled.
    std::function<bool(QWidget& owner)> print;

    // ---- The list

    QString listTitle;
    ui::Columns columns;
    ListShape listShape;
    std::vector<ui::SearchBy> searches = {};
    std::vector<ListCommand> commands = {};
    WindowSize listHeight;
    int listWidth = 0;
    /// Where the list opens a document's window, a new one and a stored one.
    ui::Offset newOffset;
    ui::Offset storedOffset;
    /// Fills the header that the list has appended, before its window opens.
    std::function<void()> prepareNew = [] {};

    // ---- The window

    QString title;
    std::vector<HeaderColumn> fields;
    QString numberLabel; ///< under the lines
    /// Figures of the header beside the number.
    std::vector<std::pair<QString, db::Field*>> footer = {};
    StockLinesOfKind lines;
    /// Keys that start lines as F2 does, with their buttons between the navigator and "F8 Tisk".
    std::vector<LineCommand> lineCommands = {};
    std::vector<StockCommand> windowCommands = {};
    /// Whether the document takes lines; a closed one still opens and prints. None: always.
    std::function<bool()> takesLines = {};
    /// Stamps the header that is about to take its number.
    std::function<void()> stampNumbered = [] {};
    /// F9 opens the notes of a numbered document.
    bool hasNotes = false;
    /// Space, from any field, works on the current line, and is typed there all the same.
    std::function<void(QWidget* window)> onSpace = {};
    /// A button on the right that closes the window, with OK once the document has its number.
    QString closingButton = {};
    /// Whether F8 in the window prints; if not, the window closes at once, with Cancel. None: always.
    std::function<bool()> printsFromWindow = {};
    KeptAfterPrint keptAfterPrint = KeptAfterPrint::NumberedHere;
};

// Each on its cursors of Data.
StockDocumentKind stocktakingKind();
StockDocumentKind repricingKind();
