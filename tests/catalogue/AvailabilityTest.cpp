/*
 * Checks the questions asked before stock is taken: whether a variant or a whole card has enough,
 * how much of it is free, and what the stock was at a date. The fixture gives variant 01 a rental
 * stock of 6 and a shop stock of 2.5, and variant 02 has 4 and 1, so the card totals are 10 and
 * 3.5. Checks return a bool and leave their refusal in the message list, which outcome() joins
 * into one string and empties for the next call.
 */
#include "StockFirm.h"

#include "catalogue/Availability.h"

using testing::ElementsAre;

namespace {

struct Availability : FirmTest {
    Availability() {
        addItem(database, {.owned = 6, .shopStock = 2.5});
        addVariant(database, {.variant = "02", .owned = 4, .shopStock = 1});
    }

    /// "ok", or what a refusal told the user.
    QString outcome(bool passed) { return (passed ? "ok" : "") + messages.take().join('\n'); }
};

TEST_F(Availability, AShortageTellsHowMuchThereIs) {
    overwrite(Sortiment(database).SOR_BLO, 2.0);
    overwrite(Sortiment(database).SOR_PBL, 3.0);

    EXPECT_EQ(outcome(KontrolaStavu(database, frame, "01", -2.5)), "ok");
    // The trailing 1 raises only the reported figure: 2.5 - 3 is below zero, so the check refuses,
    // and the message gives 2.5 + 1 = 3.5.
    EXPECT_EQ(outcome(KontrolaStavu(database, frame, "01", -3, 1)), "Na skladě je pouze 3,5 kusů !");
    EXPECT_EQ(outcome(KontrolaStavuKarta(database, frame, -3.5)), "ok");
    EXPECT_EQ(outcome(KontrolaStavuKarta(database, frame, -4)), "Na skladě je pouze 3,5 kusů !");
    EXPECT_EQ(outcome(KontrolaStavuFree(database, frame, "01", -1.5)), "ok");
    // Free pieces are counted on the card, 3.5 - 2 blocked = 1.5, although variant 01 alone holds
    // 2.5. Asking for 3 exceeds even those 2.5, and that shortage is reported first.
    EXPECT_EQ(outcome(KontrolaStavuFree(database, frame, "01", -2)), "Na skladě je volných pouze 1,5 kusů !");
    EXPECT_EQ(outcome(KontrolaStavuFree(database, frame, "01", -3)), "Na skladě je pouze 2,5 kusů !");
    EXPECT_EQ(outcome(KontrolaStavuPujc(database, frame, "02", -4)), "ok");
    EXPECT_EQ(outcome(KontrolaStavuPujc(database, frame, "02", -5)), "Na skladě Brelinda je pouze 4 kusů !");
    EXPECT_EQ(outcome(KontrolaStavuKartaPujc(database, frame, -6, 0, 4, 4)), "ok");
    EXPECT_EQ(outcome(KontrolaStavuKartaPujc(database, frame, -7, 1, 4, 3)),
              "Na skladě Brelinda je pouze volných8 kusů !");
    Sortiment item(database);
    ASSERT_TRUE(item.find(item.KAV, frame));
    EXPECT_EQ(outcome(checkFreePieces(item, 7)), "ok");
    // Free rental pieces are 6 + 4 owned less 3 reserved, so 7 passes and 8 does not.
    EXPECT_EQ(outcome(checkFreePieces(item, 8)), "Na skladě Brelinda je pouze volných7 kusů !");
    EXPECT_EQ(KartaZasoba(database, frame), 3.5);
}

TEST_F(Availability, WhatDoesNotExistFailsWithoutAMessage) {
    EXPECT_EQ(outcome(KontrolaStavu(database, frame, "03", 1)), "");
    EXPECT_EQ(outcome(KontrolaStavuPujc(database, frame, "03", 1)), "");
    EXPECT_EQ(outcome(KontrolaStavuKartaPujc(database, "999999", 1, 0, 0, 0)), "");
    EXPECT_EQ(GetStavKartaVarKDatu(database, frame, "03", sys::today()), 0);
}

TEST_F(Availability, StockAtADateCountsThatDayAndOnlyTodayCorrectsTheCard) {
    const QDate first = sys::today();
    ASSERT_TRUE(ZapisPohybuVar(station, moving(JournalOperation::creditNote, 5)));
    clock.time = clock.time.addDays(9);
    ASSERT_TRUE(ZapisPohybuVar(station, moving(JournalOperation::sale, -3)));
    // The wrong total must survive a question about a past day and be put right by one about
    // today. Variant 01 goes 2.5, 7.5, 4.5; with the 1 of variant 02 the card has 8.5 on the first
    // day and 5.5 today.
    overwrite(Sortiment(database).SOR_STA, 99.0);

    EXPECT_EQ(GetStavKartaVarKDatu(database, frame, "01", first.addDays(-1)), 2.5);
    EXPECT_EQ(GetStavKartaKDatu(database, frame, first), 8.5);
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_STA"}), ElementsAre("99"));
    EXPECT_EQ(GetStavKartaKDatu(database, frame, sys::today()), 5.5);
    EXPECT_BALANCED(database);
}

} // namespace
