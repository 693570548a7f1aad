#pragma once

// A payment names its document by the number alone, so documents of different kinds that have the same number share
// their payments.

struct InvoiceHeader;
struct Vypisy;

/// Whether the payments cover the total as it is printed: both count to the haléř.
bool coversTotal(double paid, double total);

/// Posts the payment that is in edit. With `invoice`, a cursor on the invoice that it pays, that is marked as paid once
/// its payments cover it; the mark is never taken back. After an Error nothing is stored.
void postPayment(Vypisy& payment, InvoiceHeader* invoice = nullptr);
