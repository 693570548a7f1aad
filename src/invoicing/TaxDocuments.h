#pragma once

// What the tax documents share: how the lines of a sale invoice or a credit note are priced, and, with the general
// invoice, the dates of a new document and its total when its window closes.

#include "core/Configuration.h"

#include <QString>

namespace db {
class Database;
}
struct CustomerHeader;
struct InvoiceHeader;
struct Odberatele;

/// How the customer's calculation type (`EXT_KAL`) prices a line.
enum class LinePricing {
    ListPrice, ///< "A": the header's price list less a discount
    MarkUp,    ///< a variant's stock price and a mark-up; a new line of any type but "A" is one
    None,      ///< a change of a line of a customer that is neither "A" nor "B" does nothing
};

LinePricing linePricing(const QString& calculation, bool isNew);

/// The document's own, in which its lines are entered, shown, totalled and printed: that of its price list for
/// list-price lines, and prices without VAT for mark-up lines, as stock prices are.
PriceMode taxDocumentPriceMode(db::Database& database, const CustomerHeader& header, const QString& calculation);
/// The same, of the customer's row read once.
PriceMode taxDocumentPriceMode(db::Database& database, const CustomerHeader& header);

/// The calculation type of the customer whose row a document's window took when the customer was entered, or when a
/// stored document opened, so that pricing the lines does not read that row again.
class HeldCustomer {
public:
    /// None: nothing is held.
    void take(const Odberatele* customer);
    /// The held one for the header's customer; otherwise the customer's row is read. Empty for a header without a
    /// customer and for a customer that is gone.
    QString calculationOf(db::Database& database, const CustomerHeader& header) const;
    /// The header's price mode (taxDocumentPriceMode) by that calculation type.
    PriceMode priceModeOf(db::Database& database, const CustomerHeader& header) const;

private:
    QString customer_;
    QString calculation_;
};

/// A new one is made out, issued, due and supplied today.
void dateNewTaxDocument(InvoiceHeader& header);

/// The total of the VAT classes that the lines have kept, rounded to whole crowns with halves to even, and what the
/// rounding added. It starts from the classes, so closing again gives the same.
void Ukonceni(InvoiceHeader& header);
