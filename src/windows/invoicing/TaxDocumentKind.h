#pragma once

// What the descriptions of the tax documents share: sale invoices, credit notes and general invoices.

#include "invoicing/TaxDocuments.h"
#include "windows/documents/CustomerDocumentKind.h"

#include <memory>

namespace db {
class Index;
}

/// Where a tax document words or does the shared part otherwise.
struct TaxDocumentPart {
    /// The first search, by the document's number.
    QString byNumber = "Hledej dle čísla faktury";
    /// The third, by the reference `HLA_DO2`.
    QString byReference = "Hledej dle čísla objednávky odběratele ";
    /// Runs before the header is totalled as its window closes.
    std::function<void()> beforeClosing = {};
    /// Fills a new header; none: it is made out, issued, due and supplied today.
    std::function<void()> prepareNew = {};
    /// Holds the calculation type of each customer that the window takes, for the description's words, lines and print.
    std::shared_ptr<HeldCustomer> customer = {};
};

/// The description `kind`, which leaves these out, with what every tax document has: its searches by number,
/// customer's name, reference and proforma (`byProforma`, on `HLA_DO3`); the closing that totals the header
/// (`Ukonceni`); the dating of a new one; its window level with the list, new or stored; the total with VAT beside the
/// number; and the customer that its window takes, for `part.customer`.
CustomerDocumentKind taxDocument(InvoiceHeader& header, const db::Index& byProforma, CustomerDocumentKind kind,
                                 TaxDocumentPart part = {});
