#pragma once

// Documents without a partner (stocktakings, repricings, offers), each one description of what is particular to it,
// shown by StockDocumentList and StockDocumentWindow. Their lists test no right.

#include "core/Configuration.h"
#include "core/NumberSeries.h"
#include "platform/ui/Column.h"
#include "windows/documents/DocumentList.h"
#include "windows/documents/DocumentWindow.h"

#include <functional>

class QKeyEvent;
class StockDocumentWindow;

struct StockDocumentKind {
    HeaderFields header;
    Series series;
    db::Table& lines; ///< the cursor of the window's grid
    /// Ranges `lines` on the document of this number, or on none for an empty one.
    std::function<void(const QString& number)> showLines;

    QString listTitle;
    ui::Columns columns;
    ListShape listShape;
    WindowSize listHeight;
    int listWidth = 0;
    /// Where the list opens a document's window, a new one and a stored one.
    ui::Offset newOffset;
    ui::Offset storedOffset;
    /// Fills the header that the list has appended, before its window opens.
    std::function<void()> prepareNew = [] {};

    QString title;
    ui::Columns lineColumns;
    LineButtons lineButtons;
    /// Whether the header holds what a line of F2 needs; if not, the focus goes to the lines. Tells the user why.
    std::function<bool()> takesLine = [] { return true; };
    /// Stamps the header that is about to take its number.
    std::function<void()> stampNumbered = [] {};
    // Each declares its part of the window: the header's fields above the grid, the commands after F2 and the
    // navigator, and what stands below the grid.
    std::function<void(StockDocumentWindow&)> fields;
    std::function<void(StockDocumentWindow&)> commands;
    std::function<void(StockDocumentWindow&)> footer;
    std::function<void(StockDocumentWindow&)> addLine;
    std::function<void(StockDocumentWindow&)> correctLine;
    /// Asks how, and prints the document on which `header` stands; false when the user cancelled.
    std::function<bool(QWidget& owner)> print;
    /// Whether F8 in the window prints; if not, the window closes at once.
    std::function<bool()> printsFromWindow = [] { return true; };
    /// Whether the window ends with OK after F8, so that its list stores the header.
    std::function<bool(const StockDocumentWindow&)> keepsAfterPrint;
    /// Sees every key of the window before its commands do; the key then goes on to them and to the field.
    std::function<void(StockDocumentWindow&, const QKeyEvent&)> onKey = {};
};

// Each on its cursors of Data.
StockDocumentKind stocktakingKind();
StockDocumentKind repricingKind();
