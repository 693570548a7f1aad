#pragma once

#include "core/Period.h"

struct Station;

/// The rent that each customer branch owes for the period after the branch's discount, from which the rent invoices
/// are made: one row for each branch that owes some. Handling is never charged. Writes the spreadsheet on request and
/// goes to the preview, also without rows.
void SesPodFak(Station& station, const Period& period, bool toSpreadsheet);
