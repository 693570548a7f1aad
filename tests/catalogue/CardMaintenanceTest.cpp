/*
 * Checks that a card can be deleted or renumbered only as a whole, across the tables that name it.
 * The fixture spreads card 100001 over an item, two variants and an offer line, and adds card
 * 100002 as a bystander and as a number already taken. Tests add movements or reservations on top,
 * then compare the rows that name a card before and after. The destructor checks the balances
 * after each test, so a test must leave the ledgers consistent.
 */
#include "StockFirm.h"

#include "catalogue/CardMaintenance.h"
#include "core/tables/Offers.h"
#include "rental/Bookings.h"
#include "support/firm/Faults.h"
#include "support/firm/Rentals.h"

using testing::ElementsAre;

namespace {

struct CardMaintenance : FirmOnBothEngines {
    CardMaintenance() {
        addItem(database, {.owned = 5});
        addVariant(database, {.variant = "02"});
        addItem(database, {.card = "100002"});
        NabPol offered(database);
        offered.append();
        offered.NAP_KAV = frame;
        offered.post();
    }
    ~CardMaintenance() override { EXPECT_BALANCED(database); }

    // Matches any column whose name ends in KAV, whatever the table. The match is by substring and
    // case-sensitive, so the number must be given as it is stored.
    QStringList rowsNaming(const QString& card) { return contentsOf(database).filter("KAV=" + card); }
};
ON_BOTH_ENGINES(CardMaintenance);

TEST_P(CardMaintenance, ACardGoesWithAllItsRowsAndOnlyThenIsTheUserTold) {
    expectAllOrNothing(database, [&] { return KartaDelete(database, frame); });

    // The success message is taken off first; what remains must be nothing but the injected
    // fault's text, so no failed attempt told the user that the card was gone.
    EXPECT_EQ(messages.shown.takeLast(), "Karta 100001 Rám lešení odstraněna ");
    EXPECT_THAT(messages.take(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("Porucha")));
    EXPECT_THAT(rowsNaming(frame), testing::IsEmpty());
    EXPECT_EQ(rowsNaming("100002").size(), 2);

    EXPECT_FALSE(KartaDelete(database, frame));
    EXPECT_THAT(messages.shown, testing::IsEmpty());
}

TEST_P(CardMaintenance, ACardThatHasMovedStays) {
    ASSERT_TRUE(ZapisPohybuZap(station, lending(1)));
    EXPECT_FALSE(KartaDelete(database, frame));
    ASSERT_TRUE(ZapisPohybuVarPuj(station, {frame, "01", "7", JournalOperation::delivery}));
    EXPECT_FALSE(KartaDelete(database, frame));
    ASSERT_TRUE(ZapisSleva(station, {frame, "02", "8", JournalOperation::repricing}));
    EXPECT_FALSE(KartaDelete(database, frame));

    // Earlier movements stay in place, yet each refusal names the document posted just before it.
    // The expected list therefore depends on the order of the three postings.
    const QString refusal = "Kartu 100001 nelze odstranit, protože má pohyb na dokladu ";
    EXPECT_THAT(messages.shown, ElementsAre(refusal + firstNumber, refusal + "7", refusal + "8"));
}

TEST_P(CardMaintenance, AReservedCardStaysUntilItIsReleased) {
    addReservation(database, {.lines = {{frame, 2}}});
    EXPECT_FALSE(KartaDelete(database, frame));
    EXPECT_THAT(messages.take(),
                ElementsAre("Kartu 100001 nelze odstranit, protože má rezervaci na dokladu " + firstNumber));

    DoStornoBlokace(dataPujc.ffPujcBloHlav);
    EXPECT_TRUE(KartaDelete(database, frame));
}

TEST_P(CardMaintenance, ANewNumberReachesEveryRow) {
    addReservation(database, {.lines = {{frame, 2}}});
    ASSERT_TRUE(ZapisPohybuZap(station, lending(1)));
    ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, 1)));
    ASSERT_TRUE(ZapisPohybuVar(station, moving(JournalOperation::creditNote, 1)));
    // Counted after the reservation and the three postings, so that their rows must follow the
    // card to its new number too.
    const auto rows = rowsNaming(frame).size();

    EXPECT_FALSE(ZmenaCisla(database, "100002", frame));
    EXPECT_THAT(messages.shown, ElementsAre("Nelze - nové číslo již existuje"));
    expectAllOrNothing(database, [&] { return ZmenaCisla(database, "zb0001", frame); });

    EXPECT_EQ(rowsNaming("zb0001").size(), rows);
    // The number was stored in lower case, and a posting that spells it in capitals still finds
    // the card.
    EXPECT_TRUE(ZapisPohybuZap(station, lending(1, "ZB0001")));
}

} // namespace
