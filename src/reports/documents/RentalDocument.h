#pragma once

// Each prints the row that its header stands on, even while that is in edit, with the lines in their order.
// The arguments must outlive the printout.

#include "reports/Report.h"

struct DocumentLines;
struct Pujcky;
struct Station;
struct ZapVratky;

Printout rentalContract(const Station& station, const Pujcky& contract, DocumentLines& lines);
Printout rentalReturn(const Station& station, const ZapVratky& header, DocumentLines& lines);
