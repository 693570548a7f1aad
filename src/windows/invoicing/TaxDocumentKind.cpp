/*
 * Completes the description of a tax document with the shared searches, closing, dating, footer
 * and customer callback, overwriting whatever the caller had put there.
 */
#include "windows/invoicing/TaxDocumentKind.h"

#include "core/tables/Invoices.h"

CustomerDocumentKind taxDocument(InvoiceHeader& header, const db::Index& byProforma, CustomerDocumentKind kind,
                                 TaxDocumentPart part) {
    kind.searches = {{part.byNumber, header.DO1, ui::Match::CompletedNumber},
                     {"Hledej název odběratele", header.NAC},
                     {part.byReference, header.DO2},
                     {"Hledej dle čísla proformy", byProforma}};
    // The special step runs first, so that `Ukonceni` already totals what it changed.
    kind.closing = [&header, beforeClosing = std::move(part.beforeClosing)] {
        if (beforeClosing) beforeClosing();
        Ukonceni(header);
    };
    kind.prepareNew = std::move(part.prepareNew);
    // The standard dating is only a fallback; a `prepareNew` from the part replaces it entirely.
    if (!kind.prepareNew) kind.prepareNew = [&header] { dateNewTaxDocument(header); };
    kind.opensNewLevel = true;
    kind.footer = {{"Celkem v PC s DPH", &header.HLA_CUH}};
    if (part.customer) kind.customerTaken = [customer = part.customer](const Odberatele* row) { customer->take(row); };
    return kind;
}
