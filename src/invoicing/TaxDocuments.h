#pragma once

// What the tax documents made out in a window (sale invoices, credit notes) share when their window closes.

struct InvoiceHeader;

/// The total of the VAT classes that the lines have kept, rounded to whole crowns with halves to even, and what the
/// rounding added. It starts from the classes, so closing again gives the same.
void Ukonceni(InvoiceHeader& header);
