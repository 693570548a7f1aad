#pragma once

#include "exchange/Imports.h"

/// "Vyd": an issue slip of another unit, or the old year's stock, booked as a receipt from the unit that it names.
std::unique_ptr<DocumentSteps> receiptSteps(Station& station, const ImportTarget&);
/// "Dod": a supplier's delivery, whose supplier is found by the beginning of its company number. A line that lacks
/// an attribute takes it from the line before it.
std::unique_ptr<DocumentSteps> deliverySteps(Station& station, const ImportTarget&);
