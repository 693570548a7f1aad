#pragma once

#include "reports/Layout.h"

struct RentedCard;
struct RentInvoiceHeader;

/// The block of one card on an external or internal rent invoice: a heading, then a line for each movement with the
/// interval that follows it. It prints what was computed and computes nothing. The last line stays open.
void FakturaKartaTisk(Sheet& sheet, const RentInvoiceHeader& invoice, const RentedCard& card,
                      const VariantTraits& variant);
