/*
 * Closes a document twice for each case and checks that the rounded total and the rounding
 * difference come out the same.
 */
#include "invoicing/TaxDocuments.h"

#include "core/tables/Invoices.h"
#include "support/firm/Firm.h"

namespace {

struct Closing : FirmTest {};

TEST_F(Closing, RoundsTheSumOfBasesAndTaxesToCrownsHalvesToEvenAndKeepsTheDifference) {
    struct Case {
        double base, tax, total, difference;
    };
    // Halves go to the even crown: 1234.5 becomes 1234 and 1235.5 becomes 1236. The difference is
    // the total less the exact sum.
    const Case cases[] = {
        {1000, 234.5, 1234, -0.5}, {1000, 235.5, 1236, 0.5}, {-12.5, 0, -12, 0.5}, {90, 9.49, 99, -0.49}, {0, 0, 0, 0}};
    Dobropisy note(database);
    note.append();
    for (const Case& each : cases) {
        note.HLA_Z22 = each.base;
        note.HLA_D22 = each.tax;
        Ukonceni(note);
        Ukonceni(note); // again: it starts from the bases, not from the total
        EXPECT_EQ(note.HLA_CUH.get(), each.total) << each.base + each.tax;
        EXPECT_NEAR(note.HLA_FHV.get(), each.difference, 1e-9) << each.base + each.tax;
    }
}

} // namespace
