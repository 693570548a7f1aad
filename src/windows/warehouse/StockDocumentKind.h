#pragma once

// Stocktakings and repricings: documents of the store without a partner, each one description of what is particular
// to it, shown by StockDocumentList and StockDocumentWindow. Their lists test no right.

#include "core/Configuration.h"
#include "core/NumberSeries.h"
#include "platform/ui/Column.h"
#include "windows/documents/DocumentList.h"
#include "windows/documents/DocumentWindow.h"

#include <functional>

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

    QString title;
    ui::Columns lineColumns;
    LineButtons lineButtons;
    /// Stamps the header that is about to take its number.
    std::function<void()> stampNumbered = [] {};
    // Each declares its part of the window: the header's fields above the grid, the commands after the navigator, and
    // what stands below the grid.
    std::function<void(StockDocumentWindow&)> fields;
    std::function<void(StockDocumentWindow&)> commands;
    std::function<void(StockDocumentWindow&)> footer;
    std::function<void(StockDocumentWindow&)> addLine;
    std::function<void(StockDocumentWindow&)> correctLine;
    /// Asks how, and prints the document on which `header` stands; false when the user cancelled.
    std::function<bool(QWidget& owner)> print;
    /// Whether the window ends with OK after F8, so that its list stores the header.
    std::function<bool(const StockDocumentWindow&)> keepsAfterPrint;
};

// Each on its cursors of Data.
StockDocumentKind stocktakingKind();
StockDocumentKind repricingKind();
