/*
 * Prepares the inputs of rent invoicing: discounts on a card or a group, and the header of an
 * invoice not yet stored. Discounts are posted at once, while the invoice header stays in edit for
 * the caller.
 */
#include "support/firm/Rents.h"

#include "core/tables/Invoices.h"
#include "core/tables/Prices.h"
#include "invoicing/RentInvoice.h"

// The two discount tables name their fields differently, so the key is filled by position in the
// index "KOD". `values` must keep its order: for the default customer and card "100001" it is
// "0000002", "001", "100001", "C".
void addDiscount(db::Database& database, const SampleDiscount& sample) {
    const auto add = [&](db::Table&& row, const QString& subject) {
        row.append();
        const auto& key = row.index("KOD")->fields();
        const QStringList values{sample.customer, sample.branch, subject, sample.priceList};
        for (int i = 0; i < values.size(); ++i)
            row.field(key[i].field->name())->setValue(values[i]);
        row.field(sample.card.isEmpty() ? "SLS_SLE" : "SLK_SLE")->setValue(sample.percent);
        row.post();
    };
    // The card wins if both are given; the group is then ignored.
    if (sample.card.isEmpty())
        add(SlevaSkupina(database), sample.group);
    else
        add(SlevaKarta(database), sample.card);
}

void fillRentInvoice(RentInvoiceHeader& invoice, const SampleRentInvoice& sample) {
    invoice.append();
    // The presets come right after append() and before the sample's values, which would otherwise
    // be overwritten wherever both set the same field.
    presetRentInvoice(invoice);
    invoice.HLA_ODD = sample.period.from;
    invoice.HLA_DOD = sample.period.to;
    invoice.HLA_ODB = sample.customer;
    invoice.HLA_ODP = sample.branch;
    invoice.HLA_CEN = sample.priceList;
    invoice.HLA_SLE = sample.discount;
    invoice.HLA_MAN = sample.billsHandling;
    invoice.HLA_FUH = sample.paymentForm;
}
