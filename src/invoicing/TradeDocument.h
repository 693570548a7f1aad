#pragma once

struct InvoiceHeader;

/// Closes a tax document for goods: `HLA_CUH` becomes the sum of its tax bases and taxes in whole crowns, halves to
/// even, and `HLA_FHV` what the rounding added. It starts from the five fields each time, so closing again changes
/// nothing. The header is in edit; the caller posts it.
void Ukonceni(InvoiceHeader& header);
