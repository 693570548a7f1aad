#include "invoicing/TaxDocuments.h"

#include "core/tables/Invoices.h"
#include "platform/text/Numbers.h"

void Ukonceni(InvoiceHeader& header) {
    const auto sum = [&header] {
        return header.HLA_Z00 + header.HLA_Z05 + header.HLA_Z22 + header.HLA_D05 + header.HLA_D22;
    };
    const double rounded = text::roundHalfEven(sum());
    header.HLA_FHV = rounded - sum();
    header.HLA_CUH = rounded;
}
