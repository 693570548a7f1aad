#pragma once

// The warehouse documents of a period with their totals. Each overview writes its text file, on request also its
// spreadsheet, and goes to the preview.

#include "core/Period.h"

struct Station;

/// Issue slips, grouped by the receiving unit.
void SesPrehVyd(Station& station, Period period, bool toSpreadsheet);

/// Receipts, by date.
void SesPrehPri(Station& station, Period period, bool toSpreadsheet);

enum class OverviewOrder { ByNumber, ByPartner };

/// Deliveries, each compared with the supplier's invoice.
void SesPrehPRD(Station& station, OverviewOrder order, Period period, bool toSpreadsheet);
