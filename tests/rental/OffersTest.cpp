/*
 * Takes offer lines through start, add, correction and removal on both engines and checks that the
 * header total moves with them. The fixture keeps a numbered header in edit and one line record
 * that the tests reuse, so a line left pending has to be cancelled before the next one starts.
 * Stored results are read through fresh records, which tells what reached the database from what
 * is only in the header being edited. The remaining tests check the rules for prices, discounts,
 * price lists and material value.
 */
#include "rental/Offers.h"

#include "core/NumberSeries.h"
#include "core/tables/Offers.h"
#include "core/tables/Stock.h"
#include "rental/RentalFirm.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"

#include <QScopeGuard>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A numbered offer in edit, as its window keeps it, with rent by list C less 10 % and sale by list A.
struct Offer : RentalOnBothEngines {
    Offer() {
        offer.append();
        offer.NAH_POP = "Most přes Sázavu";
        offer.NAH_CEN = "C";
        offer.NAH_CEP = "A";
        offer.NAH_SLE = 10;
        numberDocument(offer.NAH_DO1, offer.NAH_DAT, &Ciselnik::CIS_NAB, lock);
    }

    bool add(OfferLineKind kind, const QString& card, double count, double days, double price, int phase = 1) {
        // Runs on return and on an exception alike, so a line that was refused or failed halfway
        // does not stay pending when the next one is started.
        const auto dropUnposted = qScopeGuard([this] { line.cancel(); });
        routine.start(line, kind, std::nullopt);
        line.NAP_KAV = card;
        line.NAP_KUS = count;
        // The days argument is ignored for a sale. Such a line keeps the 0 that it was started
        // with, even when a test passes 5.
        if (kind == OfferLineKind::Rent) line.NAP_DNI = days;
        line.NAP_PC1 = price;
        line.NAP_FAZ = phase;
        return routine.add(line, kind);
    }

    // Reads the row through a new record, because the header in edit could show a total that was
    // not stored.
    double storedTotal() { return rowsOf(NabHlav(database), {"NAH_CUH"}).value(0).toDouble(); }
    QStringList lines() { return rowsOf(NabPol(database), {"NAP_KAV", "NAP_KUS", "NAP_DNI", "NAP_PRD", "NAP_SLE"}); }

    NabHlav offer{database};
    NabPol line{database};
    std::optional<db::EditLock> lock;
    // Declared after the header it works on, since members are built in order of declaration. Its
    // changes to the total show up in that same header record.
    OfferLines routine{database, offer};
};

ON_BOTH_ENGINES(Offer);

} // namespace

TEST_P(Offer, EachLineChangeAndDeletionMovesTheHeaderTotal) {
    line.setRange(line.DO1, offer.NAH_DO1.get());
    ASSERT_TRUE(add(OfferLineKind::Rent, frame, 2, 5, 40));
    // 2 pieces × 5 days × 40 = 400. The price is taken as already discounted: the line records the
    // header's 10 % but the total is not reduced by it.
    EXPECT_EQ(offer.NAH_CUH.get(), 400);
    ASSERT_TRUE(add(OfferLineKind::Sale, plank, 2, 5, 40));
    EXPECT_EQ(storedTotal(), 480); // a sale line has no days
    EXPECT_THAT(lines(), ElementsAre("100001|2|5|Ne|10", "100002|2|0|Ano|"));

    ASSERT_TRUE(line.findKey(line.FAZ, {offer.NAH_DO1.get(), 1, frame}));
    // The line's total has to be read before the edit, as the correction needs to know what the
    // header already contains. Here 480 - 400 + 2 × 3 × 40 gives 320.
    const double previous = line.NAP_PCC;
    line.edit();
    line.NAP_DNI = 3;
    ASSERT_TRUE(routine.correct(line, previous));
    EXPECT_EQ(storedTotal(), 320);

    // Removal takes the corrected 240 off the total, not the original 400, which leaves the 80 of
    // the sale line.
    routine.remove(line);
    line.refresh();
    EXPECT_EQ(storedTotal(), 80);
    EXPECT_THAT(lines(), ElementsAre("100002|2|0|Ano|"));
    EXPECT_TRUE(offer.isEditing());
}

TEST_P(Offer, ACountOfNoneAddsNothingAndACorrectionMayKeepNone) {
    EXPECT_FALSE(add(OfferLineKind::Rent, frame, 0, 1, 40));
    EXPECT_FALSE(add(OfferLineKind::Rent, frame, -1, 1, 40));
    EXPECT_THAT(lines(), IsEmpty());
    ASSERT_TRUE(add(OfferLineKind::Rent, frame, 2, 1, 40));
    line.edit();
    line.NAP_KUS = -1;
    // The 80 is the line's total so far, 2 × 1 × 40. A refused correction leaves the line in edit
    // and the total as it was, so the test cancels and passes the same 80 again.
    EXPECT_FALSE(routine.correct(line, 80));
    line.cancel();
    line.edit();
    line.NAP_KUS = 0;
    EXPECT_TRUE(routine.correct(line, 80));
    EXPECT_EQ(storedTotal(), 0);
}

TEST_P(Offer, ALineItsChangeAndItsDeletionAreStoredWholeOrNotAtAll) {
    // Typed into the header but not posted. The check below expects the name in the database next
    // to the total, so adding a line must store the pending header fields too.
    offer.NAH_KDO = "Ing. Dvořák";
    expectAllOrNothing(database, [&] { return add(OfferLineKind::Rent, frame, 2, 5, 40); });
    EXPECT_THAT(rowsOf(NabHlav(database), {"NAH_KDO", "NAH_CUH"}), ElementsAre("Ing. Dvořák|400"));

    line.setRange(line.DO1, offer.NAH_DO1.get());
    ASSERT_TRUE(line.first());
    expectAllOrNothing(database, [&] {
        // The operation may run again after a failure, and the line must then be out of edit
        // before it is edited anew.
        const auto dropUnposted = qScopeGuard([this] { line.cancel(); });
        line.edit();
        line.NAP_DNI = 3;
        return routine.correct(line, 400);
    });
    EXPECT_EQ(storedTotal(), 240);
    expectAllOrNothing(database, [&] {
        routine.remove(line);
        return true;
    });
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_EQ(storedTotal(), 0);
}

TEST_P(Offer, AStartedLineTakesTheHeaderOrTheCopy) {
    routine.start(line, OfferLineKind::Rent, std::nullopt);
    EXPECT_EQ(line.NAP_DOK.get(), offer.NAH_DO1.get());
    EXPECT_EQ(line.NAP_DNI.get(), 1);
    EXPECT_EQ(line.NAP_SLE.get(), 10);
    line.cancel();

    ASSERT_TRUE(add(OfferLineKind::Rent, frame, 2, 5, 45, 2));
    const OfferLineCopy copy = copyOf(line);
    // The copy was made from a rent line of phase 2 and 5 days. Started as a sale, it moves on to
    // phase 3 and loses its days, but keeps its card and its price of 45.
    routine.start(line, OfferLineKind::Sale, copy);
    EXPECT_EQ(line.NAP_KAV.get(), frame);
    EXPECT_EQ(line.NAP_FAZ.get(), 3);
    EXPECT_EQ(line.NAP_DNI.get(), 0);
    EXPECT_EQ(line.NAP_PC1.get(), 45);
    line.cancel();
}

// The frame's value is averaged by stock: (3 × 100 + 1 × 200) / 4 = 125. It is rented in two
// phases, 10 and 25 pieces, and counts as 25 rather than 35, since the same pieces can serve both.
// With 4 × 150 for the other card the offer comes to 3725.
TEST_P(Offer, TheMaterialCountsEachRentedCardOnceAtItsLargestCount) {
    addItem(database, {.card = "100003", .name = "Spona", .stockPrice = 100, .rentPrice = 1});
    addVariant(database, {.card = "100003", .variant = "02", .stockPrice = 200});
    addItem(database, {.card = "100004", .name = "Klín"});
    Sklad variants(database);
    for (const auto& [card, variant, price, stock] : {std::tuple{frame, "01", 100.0, 3.0}, {frame, "02", 200.0, 1.0}}) {
        // A variant that already exists is edited and a lacking one is appended, so the loop does
        // not depend on which variants the firm's set-up has created.
        if (!variants.find(variants.KAV, card, variant)) {
            variants.append();
            variants.SKL_KAV = card;
            variants.SKL_IND = variant;
        } else {
            variants.edit();
        }
        variants.SKL_SNC = price;
        variants.SKL_STP = stock;
        variants.post();
    }
    booksBalance = false; // the stock of the variants is set by hand
    add(OfferLineKind::Rent, frame, 10, 1, 1, 1);
    add(OfferLineKind::Rent, frame, 25, 1, 1, 2);
    add(OfferLineKind::Rent, "100003", 4, 1, 1); // both variants without stock: their plain average, 150
    add(OfferLineKind::Sale, plank, 1000, 0, 1); // sale lines do not count
    add(OfferLineKind::Rent, "100009", 7, 1, 1); // no card, no variants
    EXPECT_NEAR(offerValue(database, offer.NAH_DO1), 25 * 125 + 4 * 150, 1e-9);
    EXPECT_EQ(offerValue(database, "0000000999"), 0);
}

TEST(OfferPrices, DiscountAndPriceFollowEachOther) {
    EXPECT_EQ(offerPrice(50, 10), 45);
    EXPECT_EQ(offerPrice(50, 12.5), 43.75);
    EXPECT_EQ(offerPrice(50, 120), -10); // not limited
    EXPECT_EQ(offerDiscount(50, 40), 20);
    // (49 - 33) / 49 is 32.653… %, rounded to two places. Recomputing the price from a rounded
    // discount therefore need not give exactly 33.
    EXPECT_EQ(offerDiscount(49, 33), 32.65);
    // No percentage can be worked out from a list price of zero, so the result is empty instead of
    // a division by zero.
    EXPECT_EQ(offerDiscount(0, 33), std::nullopt);
    EXPECT_TRUE(isOfferDiscount(std::nullopt));
    EXPECT_TRUE(isOfferDiscount(99.99));
    EXPECT_TRUE(isOfferDiscount(-20));
    // The upper bound is exclusive: 99.99 passes and 100 does not. Negative values, which raise
    // the price, and an empty one are accepted.
    EXPECT_FALSE(isOfferDiscount(100));
}

TEST_P(Offer, ALineTakesItsCardInThePriceListOfItsKind) {
    Sortiment item(database);
    item.append();
    item.SOR_NAC = "Rám lešení";
    item.SOR_HMO = 12.5;
    item.SOR_PLO = 2;
    item.SOR_PC3 = 50;
    item.SOR_PC7 = 70;
    struct Case {
        const char* letter;
        OfferLineOrigin origin;
        double listPrice, price, area;
    };
    // A copy comes with 45 and 1,5 m2 from its line, and is not discounted again; no letter prices by list C.
    for (const auto& [letter, origin, listPrice, price, area] :
         {Case{"C", OfferLineOrigin::New, 50, 45, 2}, Case{"G", OfferLineOrigin::New, 70, 63, 2},
          Case{"", OfferLineOrigin::New, 50, 45, 2}, Case{"C", OfferLineOrigin::Copy, 50, 45, 1.5},
          Case{"G", OfferLineOrigin::Correction, 70, 70, 2}}) {
        line.append();
        // Set beforehand to show what gets overwritten. The copy must still have 45 and 1.5
        // afterwards, while a new line under "G" gets 70 less 10 %, or 63. A correction takes the
        // full 70 with no discount, and the returned value is the undiscounted list price in every
        // case.
        line.NAP_PC1 = 45;
        line.NAP_PLO = 1.5;
        EXPECT_EQ(takeOfferCard(line, item, letter, 10, origin), listPrice) << letter;
        EXPECT_EQ(line.NAP_PC1.get(), price) << letter;
        EXPECT_EQ(line.NAP_PLO.get(), area) << letter;
        EXPECT_EQ(line.NAP_NAC.get(), "Rám lešení");
        EXPECT_EQ(line.NAP_HMO.get(), 12.5);
        line.cancel();
    }
}

// Spaces around the letter are ignored but its case is not: " C " passes and "c" fails. List "A"
// serves a sale line but not a rent line.
TEST_P(Offer, APriceListIsOneLetterAsWrittenThatServesTheLine) {
    for (const auto& [typed, kind, serves] : {std::tuple{"C", OfferLineKind::Rent, true},
                                              {" C ", OfferLineKind::Rent, true},
                                              {"c", OfferLineKind::Rent, false},
                                              {"A", OfferLineKind::Rent, false},
                                              {"A", OfferLineKind::Sale, true},
                                              {"AB", OfferLineKind::Sale, false},
                                              {"", OfferLineKind::Sale, false}})
        EXPECT_EQ(isOfferPriceList(database, typed, kind), serves) << typed;
}

// The changes to the header add up. The sale line is still accepted after the first one, so its
// later refusal comes from the emptied NAH_POP.
TEST_P(Offer, TheHeaderTestsWhatEachLineNeeds) {
    EXPECT_TRUE(takesNewLine(offer, OfferLineKind::Rent));
    offer.NAH_CEP = " ";
    EXPECT_FALSE(takesNewLine(offer, OfferLineKind::Rent));
    EXPECT_TRUE(takesNewLine(offer, OfferLineKind::Sale));
    offer.NAH_POP = "";
    EXPECT_FALSE(takesNewLine(offer, OfferLineKind::Sale));
    EXPECT_FALSE(isPrintable(offer));
}
