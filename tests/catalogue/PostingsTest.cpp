/*
 * Checks what a posting writes to the journals and balances of the two stock ledgers and of the
 * rentals. The shop keeps its stock in SKL_STA and SOR_STA, the rental store in SKL_STP and
 * SOR_MAJ, and a posting to one must leave the other alone. Journal rows also carry the balance
 * after the movement, in DEN_ZAS or ZAP_STA. When a balance and its journal disagree, the card is
 * rebuilt from the journal, and several tests damage a balance on purpose to see that happen.
 */
#include "StockFirm.h"

#include "catalogue/CardRebuild.h"
#include "support/firm/Faults.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Postings : FirmTest {
    QStringList items() { return rowsOf(Sortiment(database), {"SOR_STA", "SOR_MAJ", "SOR_PPO"}); }
    QStringList variants() { return rowsOf(Sklad(database), {"SKL_STA", "SKL_STP"}); }
};

const QStringList amounts{"DEN_OPE", "DEN_KUS", "DEN_HPC", "DEN_HNC", "DEN_ZAS"};

TEST_F(Postings, EachLedgerMovesItsOwnBalancesEvenByZeroOrBelowZero) {
    addItem(database, {.owned = 10, .shopStock = 3});

    // The balance goes 10, 15, 15, -5: a count of 0 still gets its row, and nothing stops the
    // stock from falling below zero.
    for (const double count : {5, 0, -20})
        ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, count)));
    EXPECT_THAT(items(), ElementsAre("3|-5|"));
    ASSERT_TRUE(ZapisPohybuVar(station, moving(JournalOperation::creditNote, 0.5)));

    EXPECT_THAT(rowsOf(DenikPujc(database), amounts),
                ElementsAre("001|5|500|3000|15", "001|0|0|0|15", "001|-20|-2000|-12000|-5"));
    EXPECT_THAT(rowsOf(Denik(database), amounts), ElementsAre("008|0,5|50|300|3,5"));
    EXPECT_THAT(rowsOf(Denik(database), {"DEN_DAT", "DEN_KDY", "DEN_REF", "DEN_DOK", "DEN_DAN", "DEN_POZ"}),
                ElementsAre("15.03.2024|10:30:45|SP|0000000001|21|"));
    EXPECT_THAT(variants(), ElementsAre("3,5|-5"));
    // SOR_PPO was empty after the rental store's deliveries and is dated only now, by the shop's
    // posting.
    EXPECT_THAT(items(), ElementsAre("3,5|-5|15.03.2024"));
    EXPECT_BALANCED(database);
}

TEST_F(Postings, PricesAndValuesEnterAsFourByteNumbers) {
    addItem(database, {.stockPrice = 1234.56});

    ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, 1000, 1234.56)));
    ASSERT_TRUE(ZapisSlevaPuj(station, {frame, "01", firstNumber, JournalOperation::repricing, 0.1, -2}));

    // The price is cut to four bytes before it is multiplied: 1234.56 becomes 1234.56005859375,
    // and the product with 1000 is kept in full. A value change has count 0 and repeats the
    // balance of 1000.
    EXPECT_THAT(rowsOf(DenikPujc(database), amounts),
                ElementsAre("001|1000|1234560,05859375|1234560,05859375|1000", "010|0|0,100000001490116|-2|1000"));
    EXPECT_BALANCED(database);
}

TEST_F(Postings, AnUnknownCardOrVariantIsRefusedInSilence) {
    addItem(database);
    // Taken before the refused calls, so that even a stray journal row would show up in the
    // comparison.
    const QStringList before = contentsOf(database);

    EXPECT_FALSE(ZapisPohybuVarPuj(station, {.card = "999999", .variant = "01", .count = 1}));
    EXPECT_FALSE(ZapisPohybuVar(station, {.card = frame, .variant = "02", .count = 1}));
    EXPECT_FALSE(ZapisSleva(station, {.card = frame, .variant = "02"}));
    EXPECT_FALSE(ZapisPohybuZap(station, lending(1, "999999")));
    EXPECT_FALSE(RekonstrukceKarty(database, "999999"));

    EXPECT_EQ(contentsOf(database), before);
    EXPECT_THAT(messages.shown, IsEmpty());
}

TEST_F(Postings, WhatIsNotAStockItemGetsRowsButNoStock) {
    addItem(database, {.isStockItem = false});

    ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, 2)));
    // Variant 07 does not exist. For a stock item that would be a refusal; here the row is
    // written, with a stock value of 0 because there is no variant to take the price from.
    ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, 2, 100, "07")));
    ASSERT_TRUE(ZapisPohybuVar(station, moving(JournalOperation::creditNote, 2)));

    EXPECT_THAT(rowsOf(DenikPujc(database), amounts), ElementsAre("001|2|200|1200|0", "001|2|200|0|0"));
    EXPECT_THAT(variants(), ElementsAre("0|0"));
    EXPECT_THAT(items(), ElementsAre("0|0|15.03.2024"));
    EXPECT_BALANCED(database);
}

TEST_F(Postings, ACommissionGetsARowOfItsOwn) {
    addItem(database, {.shopStock = 5});

    ASSERT_TRUE(ZapisPohybuVarProvize(station, moving(JournalOperation::sale, -2), "305", 110));
    // Sold at 100 with a base of 100 there is no commission, so no second row. The first call
    // gives -2 x (110 - 100) = -20 in a row of count 0, which leaves the balance at 3.
    ASSERT_TRUE(ZapisPohybuVarProvize(station, moving(JournalOperation::sale, -1), "305", 100));

    EXPECT_THAT(rowsOf(Denik(database), amounts),
                ElementsAre("004|-2|-200|-1200|3", "305|0|-20|0|3", "004|-1|-100|-600|2"));
    EXPECT_THAT(messages.shown, IsEmpty());
    EXPECT_BALANCED(database);
}

TEST_F(Postings, RentalMovementsKeepTheStateOfTheBranch) {
    addItem(database, {.owned = 10});

    ASSERT_TRUE(ZapisPohybuZap(station, lending(7)));
    ASSERT_TRUE(ZapisPohybuZap(station, lending(-2)));

    EXPECT_THAT(rowsOf(ZapujDen(database), {"ZAP_DAT", "ZAP_SKU", "ZAP_KUS", "ZAP_STA"}),
                ElementsAre("15.03.2024|01.03.2024|7|7", "15.03.2024|01.03.2024|-2|5"));
    EXPECT_THAT(rowsOf(SkladPujc(database), {"SKL_FIR", "SKL_NAC", "SKL_POC", "SKL_STA"}),
                ElementsAre("Stavby Novák|Rám lešení|0|5"));
    // Lending moves pieces to the branch without changing what is owned: SOR_MAJ stays at 10 while
    // 7 - 2 = 5 are out.
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_MAJ", "SOR_PUJ"}), ElementsAre("10|5"));
    EXPECT_BALANCED(database);
}

TEST_F(Postings, TheJournalWinsOverABalanceThatDisagrees) {
    addItem(database);
    ASSERT_TRUE(ZapisPohybuVar(station, moving(JournalOperation::creditNote, 4.5)));
    overwrite(Sklad(database).SKL_STA, 99.0);
    overwrite(Sklad(database).SKL_STP, 99.0);

    // Each posting rebuilds only its own ledger. The rental store does so without a word, and the
    // shop's 99 is still there for the next posting, which reports the 4.5 found in the journal.
    ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, 1)));
    EXPECT_THAT(messages.take(), IsEmpty());
    ASSERT_TRUE(ZapisPohybuVar(station, moving(JournalOperation::creditNote, 1)));
    EXPECT_THAT(messages.take(), ElementsAre("4,5"));

    EXPECT_THAT(variants(), ElementsAre("5,5|1"));
    EXPECT_BALANCED(database);
}

TEST_F(Postings, AFailedPostingIsFollowedByARebuild) {
    addItem(database);
    ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, 4)));
    // Only the card's total is wrong; the variant still agrees with the journal, so no rebuild
    // comes before the posting. The fault therefore hits the posting itself, and the rebuild after
    // it turns 99 back into 4.
    overwrite(Sortiment(database).SOR_MAJ, 99.0);

    const Fault fault(database, [](const QString& sql) { return sql.startsWith("UPDATE"); });
    EXPECT_FALSE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, 1)));

    EXPECT_THAT(items(), ElementsAre("0|4|"));
    EXPECT_BALANCED(database);
}

TEST_F(Postings, OnlyTheRentalStoreRebuildRoundsItsVariants) {
    addItem(database, {.owned = 2.5, .shopStock = 2.5});
    addVariant(database, {.variant = "02", .owned = 0.5, .shopStock = 0.5});

    ASSERT_TRUE(RekonstrukceKarty(database, frame));
    ASSERT_TRUE(RekonstrukceKartyPuj(database, frame));
    // The rental rebuild rounds each variant before adding, with halves going to the even number:
    // 2.5 gives 2 and 0.5 gives 0, together 2. The shop adds them as they are and gets 3. The
    // variants' own balances keep their fractions.
    EXPECT_THAT(items(), ElementsAre("3|2|"));

    // With SOR_SKL off, the shop rebuild clears the variants and the card to 0, while the rental
    // rebuild leaves its figures as they were.
    overwrite(Sortiment(database).SOR_SKL, false);
    ASSERT_TRUE(RekonstrukceKarty(database, frame));
    ASSERT_TRUE(RekonstrukceKartyPuj(database, frame));
    EXPECT_THAT(variants(), ElementsAre("0|2,5", "0|0,5"));
    EXPECT_THAT(items(), ElementsAre("0|2|"));
}

} // namespace
