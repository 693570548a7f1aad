#pragma once

// The reports on goods sold over the counter. Both read the shop journal and look its rows up among the shop
// invoices and credit notes; each writes its files and previews, or says that nothing was selected.

#include "core/Period.h"

#include <QString>

struct Station;

/// Per cent, as the dialog passes it; 9999 and -9999 stand for no bound.
struct MarginRange {
    float from = 0;
    float to = 9999;
};

/// The invoiced sales of the period whose margin lies in the range, summed per customer.
void SestavaMarzi(Station& station, const Period& period, MarginRange range, bool toSpreadsheet);

struct SalesSelection {
    QString customer;
    QString branch;
    Period period;
    bool withCreditNotes = true;
};

/// The items sold to one branch in the period, per card, perhaps less what its credit notes took back.
void SesProdOdb(Station& station, const SalesSelection& selection, bool toSpreadsheet);
