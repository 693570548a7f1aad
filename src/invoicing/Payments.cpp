#include "invoicing/Payments.h"

#include "catalogue/DocumentTotals.h"
#include "core/tables/Invoices.h"
#include "core/tables/Payments.h"
#include "platform/db/Transaction.h"
#include "platform/text/Numbers.h"

bool coversTotal(double paid, double total) {
    return text::roundHalfAway(paid, 2) >= text::roundHalfAway(total, 2);
}

void postPayment(Vypisy& payment, InvoiceHeader* invoice) {
    db::Transaction transaction(payment.database());
    transaction.protect(payment);
    payment.post();
    if (invoice) {
        transaction.protect(*invoice);
        // The lock comes before the sum, so that of two stations paying at once the second sees both payments.
        invoice->edit();
        if (coversTotal(GetPlacenoFaktura(payment.database(), invoice->HLA_DO1), invoice->HLA_CUH))
            invoice->HLA_PLA = true;
        invoice->post();
    }
    transaction.commit();
}
