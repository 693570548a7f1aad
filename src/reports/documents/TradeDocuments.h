#pragma once

// The tax documents of goods: the sale invoice with its delivery note, and the credit note with the confirmation of
// its receipt. Each is drawn from the header that its cursor stands on and from the lines given; nothing is drawn,
// after a message, when the header's customer or branch no longer exists. None writes anything.

#include "core/Configuration.h"
#include "reports/Report.h"

struct Dobropisy;
struct DocumentLines;
struct FakOdpro;
struct Station;

/// Report 31. `mode` is the invoice's own: the rows show the amounts without VAT in either.
Printout saleInvoice(const Station& station, const FakOdpro& invoice, DocumentLines& lines, PriceMode mode);
/// Report 32: the goods of the invoice at their recommended prices, with room for signatures.
Printout saleDeliveryNote(const Station& station, const FakOdpro& invoice, DocumentLines& lines);

/// Report 10: goods taken back and discounts granted. `mode` as for the sale invoice.
Printout creditNote(const Station& station, const Dobropisy& note, DocumentLines& lines, PriceMode mode);
/// Report 9: one page that the customer signs and sends back. It reads the VAT classes' rates from `lines`.
Printout creditNoteConfirmation(const Station& station, const Dobropisy& note, DocumentLines& lines);
