#pragma once

// Every kind of document made out to a customer opens in one list and one window. A kind is one description of all
// in which it differs; it writes no list or window class of its own.

#include "catalogue/LineRoutine.h"
#include "catalogue/Terms.h"
#include "core/Configuration.h"
#include "core/NumberSeries.h"
#include "core/Rights.h"
#include "platform/ui/Column.h"
#include "platform/ui/Grid.h"
#include "platform/ui/SearchDialog.h"
#include "reports/Report.h"
#include "windows/documents/DescriptionParts.h"
#include "windows/documents/DocumentWindow.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
struct CustomerHeader;
struct InvoiceHeader;
struct Odberatele;

/// The dialog that fills one line of a document, the row in edit of its table of lines. It posts nothing.
class LineDialog {
public:
    virtual ~LineDialog() = default;
    /// True for "Zapiš".
    virtual bool enterNew() = 0;
    /// Of the current line.
    virtual bool enterCorrection() = 0;
};

/// The lines of a document: their table, how they are shown, and the routine and dialog by which they are posted.
struct DocumentLinesOfKind {
    db::Table& table; ///< the cursor on which the window shows them
    ui::Columns columns;
    std::function<ui::RowColours()> colours = {};
    /// With it the lines are panels: this long text, and the columns beside it.
    std::optional<ui::Column> panelText = {};
    /// Brings the table onto the lines of the current header: when a window opens, when a new document has taken its
    /// number, and before the list prints one.
    std::function<void()> show;
    /// For the header, which is new in its window or not.
    std::function<std::unique_ptr<DocumentLineRoutine>(bool isNew)> routine;
    /// On the row in edit of the table.
    std::function<std::unique_ptr<LineDialog>(QWidget* owner, const DocumentLineRoutine& lines)> lineEditor;
};

struct CustomerDocumentKind {
    CustomerHeader& header;
    Series series;
    DocumentRights rights;
    /// No rights are tested: everyone may create and change the documents.
    bool isOpenToAll = false;
    TermsRules terms;
    /// The same header, where the document is a tax document: customer and branch give it their terms of payment,
    /// the branch on a new document only.
    InvoiceHeader* invoice = nullptr;
    /// Told of the customer's row whenever the window takes one: as the customer is entered, and as a stored document
    /// opens; first of none, as any window opens. What it keeps of the row spares the description reading it again.
    std::function<void(const Odberatele* customer)> customerTaken = {};
    std::function<Printout()> printout; ///< of the current header and its lines
    /// Instead of the printout: the current document with its companions, from its window or list. False when the
    /// print was cancelled. With neither, F8 is disabled.
    std::function<bool(QWidget* owner)> print = {};
    /// Totals the header of a numbered document when its window closes, also to print.
    std::function<void()> closing = {};

    // ---- The list

    QString listTitle;
    ui::Columns columns;
    std::vector<ui::SearchBy> searches;
    ui::EnterInText enterInSearch = ui::EnterInText::Searches;
    std::function<ui::RowColours()> listColours = {};
    std::vector<ListCommand> commands = {};
    /// The lines of the menu "Sestavy".
    std::vector<std::pair<QString, std::function<void(QWidget* list)>>> reports = {};
    /// Whether the list has the menu "Sestavy", which stays grey while it has no line.
    bool hasReports = true;
    bool hasClosingMenu = true; ///< the menu "Konec"
    /// Fills the header that the list has appended, before its window opens.
    std::function<void()> prepareNew;
    /// Kept in the configuration; none: the list keeps no height.
    std::optional<WindowSize> listHeight = WindowSize::FakHeight;
    /// The window of a new document opens level with the list, as that of a stored one does, not below it.
    bool opensNewLevel = false;
    /// A stored document opens and prints from the list only while its price list exists.
    bool needsPriceList = true;
    /// A table code: F4 and F8 work under the record lock of the current document's number, which another station's
    /// F4 and F8 are then refused, with the name of who holds it.
    QString recordLock = {};

    // ---- The window

    QString title;
    QString priceListLabel = {}; ///< under the customer, if the window shows the price list
    std::vector<HeaderField> fields = {};
    QString numberLabel; ///< under the lines
    /// Figures of the header beside the number.
    std::vector<std::pair<QString, db::Field*>> footer = {};
    DocumentLinesOfKind lines;
    std::vector<LineCommand> lineCommands = {};
    /// Whether the document takes lines: a closed one still opens, but its lines and the fields
    /// `Editable::WhileTakingLines` stay as they are. None: always.
    std::function<bool()> takesLines = {};
    /// Space, from any field, works on the current line, and is typed there all the same.
    std::function<void()> onSpace = {};
    CancelledPrint cancelledPrint = CancelledPrint::Closes;
    /// A new document that copies another: on the window's first activation it takes its number and lines by this,
    /// with the window's lock, and answers whether it did. Its first line numbers it otherwise.
    std::function<bool(std::optional<db::EditLock>& lock)> copy = {};
};
