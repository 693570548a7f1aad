/*
 * Turns pieces marked in a branch's stock state into a return, rebuilds a damaged card, and lets
 * two stations compete for the same cards. In the state rows SKL_STA holds the pieces out and
 * SKL_KUS the pieces marked for return. The first two tests share a fixture with three cards lent
 * and run on both engines. The last one builds its own firm on PostgreSQL and steers two threads
 * with a barrier and statement hooks, so that their transactions overlap in each round.
 */
#include "rental/RentalState.h"

#include "core/tables/Bookings.h"
#include "rental/Bookings.h"
#include "rental/RentalFirm.h"
#include "rental/Transfers.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rows.h"

#include <atomic>
#include <barrier>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The branch has five pieces of each of three cards out.
struct RentalState : FirmOnBothEngines {
    RentalState() {
        addCustomer(database, {.discount = 4});
        for (const char* card : {"100001", "100002", "ZB0001"})
            addItem(database, {.card = card, .owned = 10});
        addRentalDocument(station, {.lines = {{"100001", 5}, {"100002", 5}, {"ZB0001", 5}}});
    }

    // Takes the field as a pointer to member, so one helper can set either the mark or the state.
    // The row is read for update before it is changed.
    void write(const QString& card, db::Number SkladPujc::*field, double value) {
        SkladPujc state(database);
        ASSERT_TRUE(state.findForUpdate(state.KAV, "0000002", "001", card));
        state.*field = value;
        state.post();
    }

    bool transfer() {
        returnMarkedPieces(station, "0000002", "001", {{2024, 3, 12}, "OBJ 7", "1A2 3456", "Novotný"});
        return true;
    }
};

ON_BOTH_ENGINES(RentalState);

TEST_P(RentalState, ValidMarksBecomeOneReturnWholeOrNotAtAll) {
    write("100002", &SkladPujc::SKL_KUS, 6);
    // Taken after the excessive mark is written, so the comparison covers only what the transfer
    // does.
    const QStringList untouched = contentsOf(database);
    transfer();
    EXPECT_EQ(contentsOf(database), untouched) << "a mark above the state makes no return and takes no number";

    write("100001", &SkladPujc::SKL_KUS, 5);
    write("ZB0001", &SkladPujc::SKL_KUS, 2);
    // The mark of 6 against a state of 5 is still there and must not hold up the others. The valid
    // marks bring 5 to 0 and 5 to 3 and are then cleared, while the excessive one stays as it was.
    expectAllOrNothing(database, [&] { return transfer(); });
    EXPECT_THAT(rowsOf(SkladPujc(database), {"SKL_KAV", "SKL_STA", "SKL_KUS"}),
                ElementsAre("100001|0|0", "100002|5|6", "ZB0001|3|0"));
    EXPECT_THAT(rowsOf(ZapVratky(database), {"HLA_DVS", "HLA_DAT", "HLA_NAC", "HLA_CEN", "HLA_SLE", "HLA_DO2",
                                             "HLA_SPZ", "HLA_DRV", "HLA_MAN", "HLA_REF"}),
                ElementsAre("12.03.2024|15.03.2024|Stavby Novák|C|4|OBJ 7|1A2 3456|Novotný|Ano|SP"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(RentalState, ACardIsRebuiltFromItsMovements) {
    // Damages both the branch's state and the running state in a movement. The rebuild has to put
    // both right, or the audit would still find a difference.
    write("100001", &SkladPujc::SKL_STA, 9);
    ZapujDen movement(database);
    movement.edit();
    movement.ZAP_STA = 1;
    movement.post();
    expectAllOrNothing(database, [&] {
        RekonstrukceKartyZap(database, "0000002", "001", "100001");
        return true;
    });
    EXPECT_THAT(audit(database), IsEmpty());
}

/// A return of marked pieces and a reservation's transfer or cancellation lock the same cards at two stations, the
/// one holding its first card until the other goes for its own first. Cards that sort apart by case, as "AB" and "A_"
/// do, must still be locked in one order. SQLite lets no second station write during a transaction.
TEST(CardsOnAServer, AreLockedInOneOrderByEveryRoutine) {
    RentalFirm firm(db::Engine::PostgreSQL);
    const QStringList cards{"AB", "A_"};
    for (const QString& card : cards)
        addItem(firm.database, {.card = card, .owned = 100});
    addCustomer(firm.database);
    addRentalDocument(firm.station, {.lines = {{cards[0], 50}, {cards[1], 50}}});

    constexpr int rounds = 20;
    const QString cardTable = Sortiment(firm.database).name();
    // Recognises a card lock by its SQL text: it names the card table and ends in FOR UPDATE.
    // Locks on other tables must not count, as the hooks tell a routine's first card from its
    // second.
    const auto locksCard = [&](const QString& sql) { return sql.contains(cardTable) && sql.endsWith("FOR UPDATE"); };
    std::barrier start(2);
    // The latest round in which the reservation's side has asked for its first card. It starts at
    // -1, below round 0, so that the first wait does not end too early.
    std::atomic<int> reservationGoesForItsCards = -1;
    QStringList returnsRefused, reservationsRefused;

    std::jthread returns([&] {
        const auto station = firm.secondStation();
        int cardsLocked = 0, round = 0;
        station->database.setStatementHook([&](const QString& sql) {
            // Acts only when the second card is requested, when the first is already held. The
            // wait ends once the other side has reached the same round, or after 200 naps of a
            // millisecond, so the return goes on in any case.
            if (!locksCard(sql) || ++cardsLocked != 2) return;
            for (int waited = 0; reservationGoesForItsCards < round && waited < 200; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        for (; round < rounds; ++round) {
            SkladPujc state(station->database);
            for (const QString& card : cards) {
                EXPECT_TRUE(state.findForUpdate(state.KAV, "0000002", "001", card));
                state.SKL_KUS = 1;
                state.post();
            }
            start.arrive_and_wait();
            // Reset only after the barrier, so that statements from marking the pieces are not
            // counted towards the return's two cards.
            cardsLocked = 0;
            try {
                returnMarkedPieces(*station, "0000002", "001", {});
            } catch (const Error& error) {
                returnsRefused << messageOf(error);
            }
        }
        // The hook refers to the counters of this lambda, which are destroyed before the station
        // is, so it is taken off first.
        station->database.setStatementHook({});
    });

    PujcBloHlav reservation(firm.database);
    bool isGoing = false;
    int round = 0;
    firm.database.setStatementHook([&](const QString& sql) {
        // The exchange lets only the first card lock after isGoing was set give the signal. Locks
        // made while the reservation is being prepared find it false and are passed over.
        if (locksCard(sql) && std::exchange(isGoing, false)) reservationGoesForItsCards = round;
    });
    for (; round < rounds; ++round) {
        const QString number = QString::number(round + 1).rightJustified(10, '0');
        addReservation(firm.database, {.number = number, .lines = {{cards[0], 1}, {cards[1], 1}}});
        EXPECT_TRUE(reservation.find(reservation.DO1, number));
        reservation.edit();
        // Moves the reservation to the branch whose pieces are being returned, so that a transfer
        // lends to that same branch.
        reservation.HLA_ODB = "0000002";
        reservation.HLA_ODP = "001";
        reservation.post();
        start.arrive_and_wait();
        isGoing = true;
        try {
            // Odd rounds transfer and even rounds cancel, so 20 rounds test each routine 10 times
            // against a return.
            if (round % 2)
                transferReservation(firm.station, reservation, {.issued = QDate(2024, 3, 15)});
            else
                DoStornoBlokace(reservation);
        } catch (const Error& error) {
            reservationsRefused << messageOf(error);
        }
    }
    // Joined before the results are read, because the other thread writes to returnsRefused until
    // it ends.
    returns.join();
    firm.database.setStatementHook({});

    EXPECT_THAT(returnsRefused, IsEmpty());
    EXPECT_THAT(reservationsRefused, IsEmpty());
    EXPECT_EQ(rowsOf(ZapVratky(firm.database), {"HLA_DO1"}).size(), rounds);
    // Each card starts with 50 out, loses 1 in each of 20 returns and gains 1 in each of 10
    // transfers: 50 - 20 + 10 = 40. Nothing stays blocked, as each reservation was either
    // transferred or cancelled.
    EXPECT_THAT(rowsOf(Sortiment(firm.database), {"SOR_KAV", "SOR_PUJ", "SOR_PBL"}),
                testing::IsSupersetOf({"AB|40|0", "A_|40|0"}));
    EXPECT_THAT(audit(firm.database), IsEmpty());
}

} // namespace
