#pragma once

#include "reports/Report.h"

struct FakVolHla;
struct FakVolPol;
struct Station;

/// The current general invoice with the lines in the range of `lines`: a tax document, or in the installations whose
/// general invoices are in-house ones an in-house invoice with the total of its bases. Nothing is drawn when its
/// customer or branch no longer exists. Amounts print as stored, in the invoice's currency.
Printout generalInvoice(Station& station, const FakVolHla& invoice, FakVolPol& lines);
