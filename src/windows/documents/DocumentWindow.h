#pragma once

#include "core/NumberSeries.h"
#include "core/tables/DocumentHeader.h"
#include "platform/db/EditLock.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Window.h"

#include <functional>
#include <optional>

/// Whether F8 closes a document's window also when its print dialog is cancelled.
enum class CancelledPrint { KeepsOpen, Closes };

/// The buttons that come with the grid of lines. An empty caption leaves its button out.
struct LineButtons {
    QString newLine = "F2 Nová";
    QString correction = "F4 Oprava";
    QString closing = "Ukončení";
    bool hasNavigator = true;    ///< first, prior, next and last line, after the new line's button
    bool correctionLast = false; ///< the correction's button after the family's own commands, not after F2
};

/// One document: the fields of its header above the grid of its lines, with F2 new line, F4 correct it, F8 print and
/// close, and Esc. A window declares its parts from top to bottom:
///
///     form().edit("SPZ vozidla", contract.HLA_SPZ);
///     lineGrid({line.DOK_KAV, ui::wide(line.DOK_NAZ), line.DOK_KUS});
///     footer().display("Zápůjčka číslo", contract.HLA_DO1);
///     notesKey();
///
/// The header is in edit for as long as the window is open. A new document takes its number when its first line is
/// started; from then on it is stored, and locked against the windows of other stations.
class DocumentWindow : public ui::Window {
public:
    /// Runs the window on the header that its list has appended or put into edit, and posts what was typed into it
    /// last. False for a document that never took a number: that one is left for the list to cancel.
    bool edit();

protected:
    DocumentWindow(QWidget* owner, const QString& title, HeaderFields header, Series series,
                   CancelledPrint cancelledPrint);

    // ---- Parts

    /// The lines are the rows of the cursor to which these fields belong. The buttons come with the grid; those of
    /// the family's own commands stand after the navigator, where addLineCommands() puts them.
    void lineGrid(const ui::Columns& columns, const LineButtons& buttons = {});
    /// The same with a grid of another shape, which the window takes.
    void lineGrid(ui::Grid* grid, const LineButtons& buttons = {});
    ui::Grid& grid() const { return *grid_; }
    /// Below the grid.
    ui::Form& footer();
    /// F9 opens the notes, once the document has a number.
    void notesKey();
    /// The buttons of F2 and F4, for a document that takes no lines.
    void enableLines(bool enabled);
    /// F8 and Shift+F8, for a document that cannot be printed.
    void enablePrint(bool enabled);

    // ---- What the commands do

    /// Whether the header holds all that a line needs. If not, F2 and F4 only put the focus into partnerField().
    virtual bool isHeaderComplete() const = 0;
    /// The same for F4, where a family asks something else of a correction.
    virtual bool takesCorrection() const { return isHeaderComplete(); }
    virtual QWidget& partnerField() const = 0;
    /// Override it to stamp the header before, or to lock fields after.
    virtual void takeNumber();
    /// By another routine of numbering, which holds the window's lock from then on; its answer is whether it did.
    bool takeNumberBy(const std::function<bool(std::optional<db::EditLock>& lock)>& numbering) {
        return numbering(lock_);
    }
    /// Appends the line that addLine() fills.
    virtual void startLine();
    /// The road of F2 for a line of the family's own: unless `isTaken`, the focus only goes into partnerField();
    /// otherwise a new document takes its number and `enter` starts, fills and posts the line, as startLine() and
    /// addLine() do for F2.
    void newLineBy(bool isTaken, const ui::Action& enter);
    // The line has been appended, or put into edit. Unless these post it, it is cancelled, also after an error, which
    // is shown as "Osetreni vyjimky". They leave the header in edit.
    virtual void addLine() = 0;
    virtual void correctLine() = 0;
    /// False when the print dialog was cancelled. The window closes afterwards, or else as CancelledPrint says.
    virtual bool printDocument() = 0;
    /// How the window closes after F8: as by Esc, unless a family says otherwise.
    virtual void closeAfterPrint() { escape(); }
    /// Between the navigator and "F8 Tisk".
    virtual void addLineCommands() {}

    /// Until the document has its number.
    bool isNew() const;

    void escape() override;

private:
    void lineCommand(const ui::Action& command);
    void startCorrection();
    void printAndClose();

    HeaderFields header_;
    Series series_;
    CancelledPrint cancelledPrint_;
    std::optional<db::EditLock> lock_; ///< of a document numbered here; the list holds that of an older one
    ui::Grid* grid_ = nullptr;
    QPushButton* newLine_ = nullptr;
    QPushButton* correction_ = nullptr;
    QPushButton* print_ = nullptr;
    ui::Form* footer_ = nullptr;
};
