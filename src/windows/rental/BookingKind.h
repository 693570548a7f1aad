#pragma once

// Reservations and damage protocols share one list and one window, on one table of lines. These descriptions hold all
// in which they differ.

#include "core/NumberSeries.h"
#include "core/Rights.h"
#include "core/tables/Bookings.h"
#include "platform/ui/Column.h"
#include "platform/ui/Grid.h"
#include "platform/ui/SearchDialog.h"
#include "reports/Report.h"
#include "windows/documents/DocumentWindow.h"

#include <functional>

class QWidget;

/// A command of the list on its current header.
struct BookingCommand {
    QString caption; ///< of its button; none for a key alone
    QKeyCombination key;
    std::function<void(QWidget* list)> run;
    bool needsRight = false; ///< the one that opening the document needs
    QString menuLine = {};   ///< in the menu "Doklady", if it has one
};

struct BookingKind {
    BookingHeader& header;
    int lineKind; ///< the `BLO_TYP` of its lines, by which they are told from those of the other kind
    Series series;
    DocumentRights rights = {.today = Right::Reservations, .older = Right::OlderReservations};
    std::function<Printout()> printout; ///< of the current header and its lines

    QString listTitle;
    ui::Columns columns; ///< of the list
    std::vector<ui::SearchBy> searches;
    ui::EnterInText enterInSearch = ui::EnterInText::Searches;
    std::function<ui::RowColours()> listColours;
    std::vector<BookingCommand> commands;

    QString title;
    QString expiryLabel;
    ui::Columns lineColumns;
    CancelledPrint cancelledPrint = CancelledPrint::Closes;
    /// "Vratka": the return on which the damage was found, whose lines limit those of the protocol.
    bool hasReturn = false;
    /// Space marks the current line.
    bool marksLines = false;
    /// F3 reserves whole bulk cards.
    bool takesBulkCards = false;
    std::function<ui::RowColours()> lineColours;
};

// Each on its header cursor of DataPujc, with its lines in `DataPujc->ffPujcBlokPol`.
BookingKind reservationKind();
BookingKind damageKind();
