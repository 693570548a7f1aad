/*
 * Checks how journal rows are turned back into documents: the merged lines, the totals by VAT
 * class, the discounts and the payments. Tests post through store() for the rental store or shop()
 * and shopValue() for the shop, mostly under one document number, and then load or total that
 * number by kind. The two ledgers have separate loaders, GetDokladPujc and GetDoklad, and separate
 * totals, HlaHodPujc and HlaHod. Stock prices of 60 and 70 differ from the usual sale price of
 * 100, so a mixed-up column shows at once.
 */
#include "StockFirm.h"

#include "catalogue/DocumentLoaders.h"
#include "catalogue/DocumentTotals.h"
#include "catalogue/Prices.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Payments.h"
#include "core/tables/Prices.h"
#include "platform/text/Numbers.h"

using testing::ElementsAre;

namespace {

struct Documents : FirmTest {
    Documents() {
        addItem(database, {.stockPrice = 60});
        addVariant(database, {.variant = "02", .stockPrice = 70});
    }
    ~Documents() override { EXPECT_BALANCED(database); }

    /// Warehouse documents go by the first price list.
    void inPriceMode(PriceMode mode) { overwrite(Ceniky(database).CEN_DPH, mode == PriceMode::WithVat); }

    void store(const StockMovement& movement) { ASSERT_TRUE(ZapisPohybuVarPuj(station, movement)); }
    void shop(const StockMovement& movement) { ASSERT_TRUE(ZapisPohybuVar(station, movement)); }
    void shopValue(const QString& operation, double value, const QString& variant = "01") {
        ASSERT_TRUE(ZapisSleva(station, {frame, variant, firstNumber, operation, value, 0, 21}));
    }

    void addDiscount(double amount, bool lowersVat, bool isSpread = false) {
        FaktSlevy discount(database);
        discount.append();
        discount.FAS_FAK = firstNumber;
        discount.FAS_SLE = amount;
        discount.FAS_DAN = 21;
        discount.FAS_DPH = lowersVat;
        discount.FAS_ROZ = isSpread;
        discount.post();
    }

    QStringList storeLines(DocumentKind kind) {
        // Loading into an open table adds to the rows it already has, so it is closed first to
        // start empty.
        lines.close();
        GetDokladPujc(station, lines, firstNumber, kind, warehousePriceMode(station));
        return rowsOf(lines, {"DOK_IND", "DOK_KUS", "DOK_PC1", "DOK_PCC", "DOK_PCS", "DOK_NC1", "DOK_NCC", "DOK_DPH"});
    }

    DocumentLines lines;
};

/// The totals that are not 0.
QString shown(const DocumentTotals& totals) {
    QStringList parts;
    for (const auto& [name, value] : {std::pair{"NCA ", totals.NCA},
                                      {"PCA ", totals.PCA},
                                      {"Z22 ", totals.Z22},
                                      {"D22 ", totals.D22},
                                      {"Z05 ", totals.Z05},
                                      {"D05 ", totals.D05},
                                      {"Z00 ", totals.Z00},
                                      {"FHV ", totals.FHV},
                                      {"SBD ", totals.SBD}})
        if (const double rounded = text::roundHalfAway(value, 4)) parts << name + text::general(rounded);
    return parts.join("; ");
}

TEST_F(Documents, KindsThatShareANumberKeepTheirOwnLines) {
    store(moving(JournalOperation::delivery, 10));
    store(moving(JournalOperation::receipt, 1));
    store(moving(JournalOperation::issue, -3));
    store(moving(JournalOperation::supplierReturn, -2));
    store(moving(JournalOperation::sale, -4));
    // The stocktaking row shares the number but must not turn up in any of the kinds loaded below.
    store(moving(JournalOperation::stocktaking, 7));

    // A delivery takes its VAT from the stock value, 21 % of 600 = 126, while the other kinds take
    // it from the price, as in 21 % of 300 = 63 for the issue. Outgoing counts are negative in the
    // journal and positive on the line.
    EXPECT_THAT(storeLines(DocumentKind::Delivery), ElementsAre("01|10|100|1000|1000|60|600|126"));
    EXPECT_THAT(storeLines(DocumentKind::Receipt), ElementsAre("01|1|100|100|100|60|60|21"));
    EXPECT_THAT(storeLines(DocumentKind::Issue), ElementsAre("01|3|100|300|300|60|180|63"));
    EXPECT_THAT(storeLines(DocumentKind::SupplierReturn), ElementsAre("01|2|100|200|200|60|120|42"));
    EXPECT_THAT(storeLines(DocumentKind::Sale), ElementsAre("01|4|100|400|400|60|240|84"));
    inPriceMode(PriceMode::WithVat);
    // The mode changes the prices shown, 100 to 121, but not the VAT amount or the stock price.
    EXPECT_THAT(storeLines(DocumentKind::Receipt), ElementsAre("01|1|121|121|121|60|60|21"));
}

TEST_F(Documents, RowsOfAVariantMergeInTheOrderOfEntry) {
    store(moving(JournalOperation::receipt, 1, 100, "02"));
    store(moving(JournalOperation::receipt, 2));
    store(moving(JournalOperation::receipt, 3, 200, "02"));
    store(moving(JournalOperation::receipt, -2));

    // Variant 02 comes first because it was entered first. Its price is the weighted mean (1 x 100
    // + 3 x 200) / 4 = 175. Variant 01 cancels out to 0 pieces but keeps its line and its unit
    // price of 100, so the mean must not be divided by a zero count.
    EXPECT_THAT(storeLines(DocumentKind::Receipt), ElementsAre("02|4|175|700|700|70|280|147", "01|0|100|0|0|60|0|0"));
    // Loaded again without closing the table, so the 4 pieces become 8 while the number of lines
    // stays the same.
    GetDokladPujc(station, lines, firstNumber, DocumentKind::Receipt, warehousePriceMode(station));
    EXPECT_THAT(rowsOf(lines, {"DOK_NAZ", "DOK_KUS"}), ElementsAre("Rám lešení|8", "Rám lešení|0"));
}

TEST_F(Documents, TheShopSplitsALineIntoPriceAndDiscounts) {
    shop(moving(JournalOperation::sale, -10));
    shopValue(JournalOperation::tradeDiscount, 50);

    GetDoklad(station, lines, firstNumber, DocumentKind::Sale, {"004", "104", "204", "300"});

    // Ten pieces at 100 make 1000 before discount; the 50 taken off appears as -50, as 5 percent
    // and in the final 950.
    EXPECT_THAT(rowsOf(lines, {"DOK_PCC", "DOK_PCS", "DOK_RAB", "DOK_RAP", "DOK_SLP", "DOK_SKU"}),
                ElementsAre("950|1000|-50|5||000"));
    // The operation value is the 1000 before the discount, which GetSlevaKarta returns separately
    // and as a positive number.
    EXPECT_EQ(GetHodOper(station, firstNumber, "004,104", "001"), 1000);
    EXPECT_EQ(GetHodOper(station, firstNumber, "004,104", "000"), 0);
    EXPECT_EQ(GetSlevaKarta(database, firstNumber, frame, "204,300"), 50);
    EXPECT_EQ(GetSlevaKarta(database, firstNumber, "100002", "204,300"), 0);
}

TEST_F(Documents, AKindThatTheJournalDoesNotKeepIsReportedForEachRow) {
    store(moving(JournalOperation::receipt, 2));
    store(moving(JournalOperation::receipt, 1));

    EXPECT_THAT(storeLines(DocumentKind::CreditNote), testing::IsEmpty());
    // One message comes for each journal row, not one for the document.
    EXPECT_THAT(messages.take(), ElementsAre("Není definován typ", "Není definován typ"));
}

TEST_F(Documents, ARowWhoseCardIsGoneStillMakesALine) {
    addItem(database, {.card = "100002", .group = "007", .isStockItem = false});
    shop({"100002", "01", firstNumber, JournalOperation::sale, 100, 21, -1});
    Sortiment item(database);
    ASSERT_TRUE(item.find(item.KAV, "100002"));
    item.remove();

    GetDoklad(station, lines, firstNumber, DocumentKind::Sale, {});

    // With the card gone, the name is made up from its number and the group falls back to 000; the
    // price comes from the journal and is unaffected.
    EXPECT_THAT(rowsOf(lines, {"DOK_NAZ", "DOK_SKU", "DOK_PCC"}), ElementsAre("Sortiment 100002|000|100"));
}

TEST_F(Documents, ACreditNoteFillsAHeaderThatIsInEdit) {
    shop(moving(JournalOperation::creditNote, 10));
    shopValue(JournalOperation::creditNoteDiscount, -200, "02");
    addDiscount(100, true);
    addDiscount(7, false);
    addDiscount(1000, false, true);
    Dobropisy header(database);
    // The header must already be in edit, because GetDobropis only fills its fields; storing it is
    // left to the caller.
    header.append();

    GetDobropis(station, lines, firstNumber, PriceMode::WithoutVat, &header);

    EXPECT_THAT(rowsOf(lines, {"DOK_KUS", "DOK_PC1", "DOK_PCS", "DOK_SLP"}),
                ElementsAre("10|100|1000|", "0|-200||-200"));
    header.post();
    // The base is 1000 - 200 - 100 = 700 and its VAT 147. The 7 does not lower the VAT, so it
    // comes off the sum afterwards: 847 - 7 = 840. The spread discount of 1000 is not counted.
    EXPECT_THAT(rowsOf(header, {"HLA_CUH", "HLA_SBD", "HLA_NCA", "HLA_Z22", "HLA_D22"}),
                ElementsAre("840|7|600|700|147"));
}

TEST_F(Documents, EachKindOfTheRentalStoreRoundsInItsOwnWay) {
    store(moving(JournalOperation::receipt, 1, 100.4));
    store(moving(JournalOperation::delivery, 10));
    store(moving(JournalOperation::supplierReturn, -1));
    store(moving(JournalOperation::sale, -1, 100.4));

    for (const PriceMode mode : {PriceMode::WithoutVat, PriceMode::WithVat}) {
        inPriceMode(mode);
        const auto totals = [&](DocumentKind kind) {
            return shown(HlaHodPujc(station, firstNumber, kind, warehousePriceMode(station)));
        };
        // A receipt keeps its exact 121.484 and only notes the rounding of -0.484, whereas a sale
        // applies it and comes to 121. The results are the same in both price modes.
        EXPECT_EQ(totals(DocumentKind::Receipt), "NCA 60; PCA 121,484; Z22 100,4; D22 21,084; FHV -0,484");
        EXPECT_EQ(totals(DocumentKind::Sale), "NCA 60; PCA 121; Z22 100,4; D22 21,084; FHV -0,484");
        // The total follows the sale price, 1000 with 21 % VAT, but the VAT base is the stock
        // value of 600.
        EXPECT_EQ(totals(DocumentKind::Delivery), "NCA 600; PCA 1210; Z22 600; D22 126");
        EXPECT_EQ(totals(DocumentKind::SupplierReturn), "");
    }
}

TEST_F(Documents, ShopInvoicesRoundUpAfterTheirDiscountsAndReceiptsToHalves) {
    const auto totals = [&](DocumentKind kind) {
        return shown(HlaHod(station, firstNumber, kind, warehousePriceMode(station)));
    };
    shop(moving(JournalOperation::sale, -1, 100.25));
    // The sum is 100.25 + 21.0525 = 121.3025. A cash receipt goes up to the next half, 121.5, and
    // an invoice to the next whole, 122; FHV holds the difference.
    EXPECT_EQ(totals(DocumentKind::CashReceipt), "NCA 60; PCA 121,5; Z22 100,25; D22 21,0525; FHV 0,1975");
    EXPECT_EQ(totals(DocumentKind::Sale), "NCA 60; PCA 122; Z22 100,25; D22 21,0525; FHV 0,6975");

    addDiscount(11, true);
    addDiscount(50, true, true);
    addDiscount(5, false, true);
    // The VAT on the discount of 11 is 2.31 and counts as 2.4, rounded up to a tenth, so D22 is
    // 21.0525 - 2.4. The spread 50 that lowers VAT is skipped, but the spread 5 is taken off at
    // the end: 107.9025 - 5 = 102.9025, rounded up to 103.
    EXPECT_EQ(totals(DocumentKind::Sale), "NCA 60; PCA 103; Z22 89,25; D22 18,6525; FHV 0,0975; SBD 5");
    inPriceMode(PriceMode::WithVat);
    // Now the 11 includes its VAT, 1.909 rounded up to 2, which leaves 9 to come off the base:
    // 100.25 - 9 = 91.25.
    EXPECT_EQ(totals(DocumentKind::Sale), "NCA 60; PCA 106; Z22 91,25; D22 19,0525; FHV 0,6975; SBD 5");
}

TEST_F(Documents, APreviousRateCountsInItsClassAndAnUnknownOneInNone) {
    addVariant(database, {.variant = "03", .stockPrice = 0});
    for (const auto& [variant, rate] : {std::pair{"01", 14.0}, {"02", 0.0}, {"03", 10.0}})
        store({frame, variant, firstNumber, JournalOperation::receipt, 100, rate, 1});

    // Rate 14 counts in class 05 and rate 0 in class 00. Rate 10 belongs to no class, so its 110
    // is in PCA but in no base, and surfaces as the difference in FHV: 324 - 214.
    EXPECT_EQ(shown(HlaHodPujc(station, firstNumber, DocumentKind::Receipt, warehousePriceMode(station))),
              "NCA 130; PCA 324; Z05 100; D05 14; Z00 100; FHV 110");
}

TEST_F(Documents, PaymentsAreSummedByDocument) {
    Vypisy payment(database);
    for (const auto& [number, amount] : {std::pair{"1", 500}, {"2", 9}, {"1", -100}}) {
        payment.append();
        payment.VYP_DO1 = number;
        payment.VYP_HOD = amount;
        payment.post();
    }

    // The negative payment counts against the first, 500 - 100, and a document without payments
    // gives 0.
    EXPECT_EQ(GetPlacenoFaktura(database, "1"), 400);
    EXPECT_EQ(GetPlacenoFaktura(database, "3"), 0);
}

} // namespace
