#pragma once

// What the tax documents share: how the lines of a sale invoice or a credit note are priced, and, with the general
// invoice, the dates of a new document and its total when its window closes.

#include "core/Configuration.h"

namespace db {
class Database;
}
struct CustomerHeader;
struct InvoiceHeader;

/// How the customer's calculation type (`EXT_KAL`) prices a line.
enum class LinePricing {
    ListPrice, ///< "A": the header's price list less a discount
    MarkUp,    ///< a variant's stock price and a mark-up; a new line of any type but "A" is one
    None,      ///< a change of a line of a customer that is neither "A" nor "B" does nothing
};

LinePricing linePricing(db::Database& database, const CustomerHeader& header, bool isNew);

/// The document's own, in which its lines are entered, shown, totalled and printed: that of its price list for
/// list-price lines, and prices without VAT for mark-up lines, as stock prices are.
PriceMode taxDocumentPriceMode(db::Database& database, const CustomerHeader& header);

/// A new one is made out, issued, due and supplied today.
void dateNewTaxDocument(InvoiceHeader& header);

/// The total of the VAT classes that the lines have kept, rounded to whole crowns with halves to even, and what the
/// rounding added. It starts from the classes, so closing again gives the same.
void Ukonceni(InvoiceHeader& header);
