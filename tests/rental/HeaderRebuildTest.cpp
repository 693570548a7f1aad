/*
 * Checks that a document header holding only its number gets its totals back from the journal
 * postings that carry this number. A test first posts movements, then the fixture appends a bare
 * header, rebuilds it under failing statements and reads the stored fields again.
 */
#include "rental/HeaderRebuild.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/Invoices.h"
#include "core/tables/Shop.h"
#include "core/tables/WarehouseHeaders.h"
#include "rental/RentalFirm.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;

namespace {

const QString number = "0000000001";

struct HeaderRebuild : RentalOnBothEngines {
    /// Makes a header without totals and rebuilds it, with each statement failing in turn.
    template <class Header>
    QStringList rebuilt(const QStringList& fields) {
        Header header(database);
        header.append();
        header.HLA_DO1 = number;
        header.post();
        expectAllOrNothing(database, [&] {
            // Only the credit note overload takes a price mode, so the choice must be made at
            // compile time for the other header types to compile.
            if constexpr (std::is_same_v<Header, Dobropisy>)
                OpravaHlavicky(station, header, PriceMode::WithoutVat);
            else
                OpravaHlavicky(station, header);
            return true;
        });
        // A new table object reads what was stored, not the values held by the header just edited.
        return rowsOf(Header(database), fields);
    }
};
ON_BOTH_ENGINES(HeaderRebuild);

TEST_P(HeaderRebuild, ADeliveryGetsItsStockValueAndItsTotalWithVat) {
    // Two pieces at the stock price of 600 make 1200; two at 1000 plus 21 % VAT make 2420.
    ASSERT_TRUE(ZapisPohybuVarPuj(station, {frame, "01", number, JournalOperation::delivery, 1000, 21, 2}));
    EXPECT_THAT(rebuilt<DodavkyPujc>({"HLA_NCA", "HLA_PCA"}), ElementsAre("1200|2420"));
}

TEST_P(HeaderRebuild, EachTaxDocumentGetsTheTotalsAndTheRoundingOfItsKind) {
    ASSERT_TRUE(ZapisPohybuVar(station, {frame, "01", number, JournalOperation::sale, 25, 21, -1}));
    ASSERT_TRUE(ZapisPohybuVar(station, {plank, "01", number, JournalOperation::sale, 20, 15, -1}));
    // Shares the number with the sales but must count only in the credit note, as 2 × 7.25 = 14.5
    // without VAT.
    ASSERT_TRUE(ZapisPohybuVar(station, {plank, "01", number, JournalOperation::creditNote, 7.25, 0, 2}));

    const QStringList totals{"HLA_CUH", "HLA_FHV", "HLA_Z22", "HLA_D22", "HLA_Z05", "HLA_D05", "HLA_Z00", "HLA_NCA"};
    // The sales come to 25 + 5.25 + 20 + 3 = 53.25. The invoice rounds this to 54 and the receipt
    // to 53.5, and the difference goes to HLA_FHV. The credit note turns 14.5 into 15 and alone
    // gets a stock value, 2 × 600.
    EXPECT_THAT(rebuilt<Faktury>(totals), ElementsAre("54|0,75|25|5,25|20|3|0|"));
    EXPECT_THAT(rebuilt<Uctenky>(totals), ElementsAre("53,5|0,25|25|5,25|20|3|0|"));
    EXPECT_THAT(rebuilt<Dobropisy>(totals), ElementsAre("15|0,5|0|0|0|0|14,5|1200"));
}

} // namespace
