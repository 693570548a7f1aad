#pragma once

// The four documents that change what the rental store owns. Each prints the row that its header stands on, even
// while that is in edit, with the lines in their order. Header and lines must outlive the printout.

#include "reports/Report.h"

struct DocumentLines;
struct DodavkyPujc;
struct PrijemkyPujc;
struct VratkyPujc;
struct VydejkyPujc;

Printout warehouseDocument(const VydejkyPujc& issueSlip, DocumentLines& lines);
Printout warehouseDocument(const PrijemkyPujc& receipt, DocumentLines& lines);
Printout warehouseDocument(const DodavkyPujc& delivery, DocumentLines& lines);
Printout warehouseDocument(const VratkyPujc& supplierReturn, DocumentLines& lines);
