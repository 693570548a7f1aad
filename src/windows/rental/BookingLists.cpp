/*
 * Turns a `BookingKind` into a list window and opens its documents in a `BookingWindow`. A new
 * document gets its header values before the window opens, while a stored one is opened or printed
 * only if `isPriceList` accepts its price list.
 */
#include "windows/rental/BookingLists.h"

#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "reports/DataSestavy.h"
#include "windows/core/PrintDialog.h"
#include "windows/rental/BookingWindows.h"

#include <QScopeGuard>

namespace {

constexpr int daysToExpiry = 7;

} // namespace

BookingList::BookingList(QWidget* owner, const BookingKind& kind)
    : DocumentList(owner, kind.listTitle, kind.header, kind.rights), kind_(kind) {
    columns(kind.columns);
    searchBy(kind.searches, kind.enterInSearch);
    grid().colourRows(kind.listColours);
    const auto mayEdit = [this] { return mayEditCurrent(); };
    for (const BookingCommand& command : kind.commands) {
        // The command is copied into the callback, which runs long after the loop.
        const auto run = [this, command] { command.run(this); };
        // A command without a caption is bound to its key alone; either way the result can take a
        // right and a menu line.
        ui::Command& added =
            command.caption.isEmpty() ? rowCommand(command.key, run) : rowCommand(command.caption, command.key, run);
        if (command.needsRight) added.onlyIf(mayEdit);
        if (!command.menuLine.isEmpty()) menu("Doklady", {{command.menuLine, added}});
    }
    rememberHeight(WindowSize::FakHeight);
}

void BookingList::newDocument() {
    BookingHeader& header = kind_.header;
    header.HLA_EXP = sys::today().addDays(daysToExpiry);
    header.HLA_DAT = sys::today();
    // True means open, which lets the new document take lines.
    header.HLA_PRN = true;
    header.HLA_REF = Data->user.initials;
    runWindow(newDocumentOffset);
}

void BookingList::editDocument() {
    if (isPriceList(Data->database, kind_.header.HLA_CEN)) runWindow(storedDocumentOffset);
}

void BookingList::runWindow(ui::Offset offset) {
    // Declared before the window and so run after its destruction: the lines stay open as long as
    // the window can use them, and are closed even if an exception leaves this method.
    const auto closeLines = qScopeGuard([] { DataPujc->ffPujcBlokPol.close(); });
    BookingWindow window(this, kind_);
    window.placeAt(offset);
    window.edit();
}

void BookingList::printDocument() {
    const auto destination = TVyberTiskuDokladu(this).choose();
    if (!destination || !isPriceList(Data->database, kind_.header.HLA_CEN)) return;
    TDataSestavy(*Data).run(kind_.printout(), *destination);
}
