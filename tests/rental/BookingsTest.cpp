/*
 * Exercises reservations of rental pieces against a sample firm: granting and releasing them,
 * cancelling a whole reservation, pricing it, and counting the complete sets that a bulk card's
 * parts allow. The tests write documents and reservation lines through support helpers, call the
 * booking functions, then compare the card's counters (SOR_VOL for free pieces, SOR_PBL for
 * reserved ones) with the stored lines. Most run on both database engines. The cases with
 * competing stations open further connections, because locks and transactions belong to a
 * connection.
 */
#include "rental/Bookings.h"

#include "core/tables/Bookings.h"
#include "core/tables/BulkCards.h"
#include "platform/db/EditLock.h"
#include "rental/RentalFirm.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"

#include <atomic>
#include <thread>

using testing::ElementsAre;

namespace {

// The number addReservation uses when none is given, so lines added under it join the first
// reservation.
const QString number = "0000000001";

struct Bookings : RentalOnBothEngines {};
ON_BOTH_ENGINES(Bookings);

TEST_P(Bookings, ReserveNoMoreThanIsFreeButAlwaysRelease) {
    addRentalDocument(station, {.lines = {{frame, 3}}});
    addReservation(database, {.lines = {{frame, 2}}});

    // Of ten frames three are lent and two reserved, which leaves five: six are refused and
    // exactly five are granted.
    EXPECT_FALSE(ZapisPohybuBlokPujc(database, frame, 6));
    EXPECT_TRUE(ZapisPohybuBlokPujc(database, frame, 5));
    EXPECT_EQ(item(frame).SOR_VOL, 0);

    addRentalDocument(station, {.number = "0000000002", .lines = {{frame, 7}}});
    // A negative count releases. With all ten frames lent and seven reserved, the free count is
    // -7, and giving back five raises it to -2. The release must succeed although the result is
    // still below zero.
    EXPECT_TRUE(ZapisPohybuBlokPujc(database, frame, -5));
    EXPECT_EQ(item(frame).SOR_VOL, -2);

    EXPECT_FALSE(ZapisPohybuBlokPujc(database, "nikde", -1));
    EXPECT_THAT(messages.take(), testing::IsEmpty());
}

TEST_P(Bookings, CancellingReleasesOnlyTheReservationsOwnLines) {
    addItem(database, {.card = "100003", .owned = 5});
    addReservation(database, {.lines = {{frame, 4}, {"100003", 5}, {plank, 2.5}}});
    // A line with no kind counts as the reservation's own and is released, while the damage line
    // below shares the number but must keep its piece.
    addBookingLine(database, number, {plank, 7}, std::nullopt);
    addBookingLine(database, number, {frame, 1}, BookingLineKind::damage);
    addReservation(database, {.number = "0000000002", .lines = {{frame, 2}}});
    addRentalDocument(station, {.lines = {{frame, 12}}}); // more than is owned
    item("100003").remove();

    PujcBloHlav reservation(database);
    DoStornoBlokace(reservation);
    // The second call finds the reservation already cancelled and must not lower the counters
    // again.
    DoStornoBlokace(reservation);

    // The 5 that remains belongs to the removed card. The 1 of the damage line and the 2 of the
    // other reservation also stay, which is why SOR_PBL ends at 3.
    EXPECT_THAT(rowsOf(PujcBlokPol(database), {"BLO_KUS"}), ElementsAre("0", "5", "0", "0", "1", "2"));
    EXPECT_THAT(rowsOf(reservation, {"HLA_PRN"}), ElementsAre("Ne", "Ano"));
    EXPECT_EQ(item(frame).SOR_PBL, 3);
    EXPECT_THAT(messages.take(), testing::IsEmpty());
}

TEST_P(Bookings, AReservationIsWorthItsOwnPiecesAtTheirStockPrice) {
    addReservation(database, {.lines = {{frame, 4}, {plank, 2.5}}});
    addBookingLine(database, number, {frame, 1}, BookingLineKind::damage); // a protocol of the same number
    addReservation(database, {.number = "0000000002", .lines = {{frame, 2}}});

    EXPECT_DOUBLE_EQ(reservationValue(database, number), (4 + 2.5) * 600);
    EXPECT_DOUBLE_EQ(reservationValue(database, "0000000002"), 2 * 600);
    EXPECT_DOUBLE_EQ(reservationValue(database, "0000000003"), 0);
}

TEST_P(Bookings, AreMadeAndCancelledWholeOrNotAtAll) {
    addReservation(database, {.lines = {{plank, 20}, {frame, 4}}});
    expectAllOrNothing(database, [&] { return ZapisPohybuBlokPujc(database, frame, 1); });
    EXPECT_EQ(item(frame).SOR_PBL, 5);
    // Takes back the extra piece, so that the counter equals the reservation's own four frames and
    // the cancellation below can bring it to exactly zero.
    ASSERT_TRUE(ZapisPohybuBlokPujc(database, frame, -1));

    PujcBloHlav reservation(database);
    expectAllOrNothing(database, [&] {
        DoStornoBlokace(reservation);
        return true;
    });
    EXPECT_EQ(item(frame).SOR_PBL, 0);
    EXPECT_FALSE(reservation.HLA_PRN);
    EXPECT_EQ(database.heldLocks(), 0);
}

TEST_P(Bookings, AReservationThatAnotherStationIsEditingIsNotCancelled) {
    addReservation(database, {.lines = {{frame, 4}}});
    const auto other = secondStation();
    // Both tables stand on the same reservation, but through different connections, so the lock
    // held by one station blocks the other.
    PujcBloHlav theirs(other->database), ours(database);
    const db::EditLock editing(theirs);

    EXPECT_THROW(DoStornoBlokace(ours), db::RowLocked);
    EXPECT_EQ(item(frame).SOR_PBL, 4);
}

TEST_P(Bookings, StationsRacingForTheSamePiecesGetNoMoreThanThereAre) {
    std::atomic<int> granted = 0;
    std::vector<std::jthread> clerks;
    for (int clerk = 0; clerk < 4; ++clerk)
        clerks.emplace_back([&] {
            // Every thread opens its own connection, so the requests meet in the database and not
            // in a shared object.
            db::Database own(settings());
            for (int turn = 0; turn < 5; ++turn)
                granted += ZapisPohybuBlokPujc(own, frame, 1);
        });
    // Destroying a jthread joins it, so the count is final when it is read. Twenty single requests
    // were made for ten pieces.
    clerks.clear();

    EXPECT_EQ(granted, 10);
    EXPECT_TRUE(ZapisPohybuBlokPujc(database, frame, -10));
}

/// SQLite lets no second station write during a transaction.
TEST(BookingsOnAServer, ALineAddedDuringACancellationIsReleasedToo) {
    RentalFirm firm(db::Engine::PostgreSQL);
    addReservation(firm.database, {.lines = {{frame, 4}}});
    const auto other = firm.secondStation();
    PujcBloHlav reservation(firm.database);
    bool isAdded = false;
    firm.database.setStatementHook([&](const QString& sql) {
        // The hook runs before the statement that locks the header, so the other station's line is
        // stored just ahead of the lock. The cancellation must therefore read the lines after
        // locking. The flag is set before the insert and lets it happen once.
        if (sql.contains(reservation.name()) && sql.endsWith("FOR UPDATE") && !std::exchange(isAdded, true))
            addBookingLine(other->database, number, {plank, 7}, std::nullopt);
    });

    DoStornoBlokace(reservation);

    firm.database.setStatementHook({});
    EXPECT_THAT(rowsOf(PujcBlokPol(firm.database), {"BLO_KUS"}), ElementsAre("0", "0"));
    EXPECT_FALSE(reservation.HLA_PRN);
}

struct BulkCards : RentalTest {};

TEST_F(BulkCards, TheScarcestPartLimitsTheCompleteSets) {
    addItem(database, {.card = "LANO", .owned = 0.3});
    addItem(database, {.card = "DLUH"});
    addRentalDocument(station, {.lines = {{frame, 3}, {"DLUH", 3}}});

    struct Case {
        std::vector<SampleLine> parts;
        int sets;
    };
    // Seven free frames at two per set give 3. A part with count 0 sets no limit, so 100 planks at
    // ten per set decide. In binary, 0.3 / 0.1 falls just below 3 and must still count as 3. An
    // unknown card allows no set, an overlent one gives a negative number, and a bulk card without
    // parts is unlimited.
    const Case cases[] = {{{{plank, 10}, {frame, 2}}, 3},
                          {{{plank, 10}, {frame, 0}}, 10},
                          {{{"LANO", 0.1}}, 3},
                          {{{plank, 1}, {"nikde", 1}}, 0},
                          {{{"DLUH", 2}}, -1},
                          {{}, unlimitedSets}};
    HroKarPol parts(database);
    for (int index = 0; const Case& each : cases) {
        // Parts of earlier cases stay in the table, so each case needs a bulk card number of its
        // own.
        const QString bulkCard = QString::number(++index);
        for (const SampleLine& part : each.parts) {
            parts.append();
            parts.HKP_HKA = bulkCard;
            parts.HKP_KAV = part.card;
            parts.HKP_KUS = part.count;
            parts.post();
        }
        EXPECT_EQ(GetMinHro(database, bulkCard), each.sets) << "bulk card " << bulkCard;
    }
}

} // namespace
