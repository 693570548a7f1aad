#pragma once

// The invoices, credit notes and payments of a period. Each overview writes its spreadsheet on request and goes to the
// preview; that of the credit notes first asks how it is to be printed.

#include "core/Period.h"
#include "reports/overviews/WarehouseOverviews.h"

#include <QString>

#include <optional>

struct FakVolHla;
struct InvoiceHeader;
struct Station;

struct InvoiceSelection {
    enum class Payment { Any, Paid, Unpaid };

    Period period;
    Payment payment = Payment::Any;
    std::optional<QString> customer;
};

/// The invoices of one kind that were made in the period, with their stored totals and what has been paid.
/// The files hold all of them; the rest of the selection narrows only the printout. Moves the cursor.
void SesPrehFak(Station& station, InvoiceHeader& invoices, const InvoiceSelection& selection, bool toSpreadsheet);

/// The general invoices made in the period, each with its currency and rate, whose amounts are summed as they stand.
/// The files are "PrehledObecnychFaktur" .txt and, on request, .xls, which is written also without rows.
void SesPrehFakVol(Station& station, FakVolHla& invoices, Period period, bool toSpreadsheet);

/// The payments that were recorded in the period.
void SesVyp(Station& station, Period period, bool toSpreadsheet);

/// The credit notes made in the period, with their totals from the journal, by number or grouped by customer.
void SesPrehDob(Station& station, OverviewOrder order, Period period, bool toSpreadsheet);
