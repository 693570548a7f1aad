#pragma once

#include "core/Period.h"

struct Station;

/// What report 16 lists.
enum class StockListing {
    Property, ///< each variant of the rental store at the last day of the period, from its opening of the year
    Free,     ///< each card's pieces free now, owned less lent: the period does not count
};

enum class StockOrder { ByCard, ByName };

/// The stock of the rental store at a date. `period` runs from the day of the opening stock. Writes its text file
/// and, when asked, its spreadsheet; prints through the print dialog, also when it found nothing.
void SestavaS(Station& station, StockListing listing, StockOrder order, Period period, bool toSpreadsheet);
