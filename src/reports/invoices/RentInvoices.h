#pragma once

#include "reports/Report.h"

struct FakNajem;
struct FakNajemInt;
struct Station;

// The current invoice, with today's history at the prices it was computed with, and with its stored totals.
// Nothing is drawn when its customer or branch no longer exists.

Printout rentInvoice(Station& station, const FakNajem& invoice);
/// Printing also stores the rounding of the printed total, and writes "ZapujckaFakturace.txt".
Printout inHouseRentInvoice(Station& station, FakNajemInt& invoice);
