/*
 * Runs the sweep that cancels expired reservations, both through the background object
 * `ReservationSweep` and through direct calls of `sweepExpiredReservations`. The tests start from
 * the same four reservations, and the pieces still held tell which of them were cancelled. CIS_EXP
 * notes the last day swept whole, so it may reach today only when nothing overdue was left behind
 * by a failure.
 */
#include "rental/ReservationSweep.h"

#include "core/tables/Bookings.h"
#include "core/tables/Counters.h"
#include "platform/db/EditLock.h"
#include "rental/RentalFirm.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"
#include <QFile>

using testing::ElementsAre;

namespace {

// The piece counts 1, 2, 4 and 8 differ, so a list such as 0, 2, 4, 0 shows at once which
// reservations were cancelled. Numbers 1 and 4 are open and overdue, 2 still runs today and 3 is
// overdue but already closed.
struct Sweep : RentalOnBothEngines {
    Sweep() {
        addReservation(database, {.number = "1", .expires = yesterday, .lines = {{plank, 1}}});
        addReservation(database, {.number = "2", .expires = today, .lines = {{plank, 2}}});
        addReservation(database, {.number = "3", .expires = yesterday, .isOpen = false, .lines = {{plank, 4}}});
        addReservation(database, {.number = "4", .expires = yesterday, .lines = {{plank, 8}}});
    }

    QStringList stillHeld() { return rowsOf(PujcBlokPol(database), {"BLO_KUS"}); }

    // `today` has to stay declared first, because the other two are computed from it. All three
    // are set before the constructor body uses them.
    const QDate today = sys::today(), yesterday = today.addDays(-1), tomorrow = today.addDays(1);
};
ON_BOTH_ENGINES(Sweep);

TEST_P(Sweep, CancelsWhatExpiredBeforeTodayInTheBackground) {
    ReservationSweep sweep;
    sweep.start(settings());
    // Comes while the first sweep may still be running; the outcome has to be that of a single
    // sweep.
    sweep.start(settings());
    sweep.wait();

    EXPECT_THAT(stillHeld(), ElementsAre("0", "2", "4", "0"));
    EXPECT_THAT(rowsOf(PujcBloHlav(database), {"HLA_PRN"}), ElementsAre("Ne", "Ano", "Ne", "Ne"));
    EXPECT_EQ(Ciselnik(database).CIS_EXP.get(), today);

    // The member `today` keeps the old date. The start goes by the moved clock, which makes
    // reservation 2 overdue.
    clock.time = clock.time.addDays(1);
    sweep.start(settings());
    sweep.wait();
    EXPECT_THAT(stillHeld(), ElementsAre("0", "0", "4", "0"));
}

TEST_P(Sweep, AfterAFailureOrAStopALaterStartOfTheDayGoesOnWithTheRest) {
    {
        // Counts just the statements that begin with this prefix, so the fault hits the second
        // cancellation while the first one stays done.
        int updates = 0;
        const Fault fault(database,
                          [&](const QString& sql) { return sql.startsWith("UPDATE \"pbl") && ++updates == 2; });
        EXPECT_THROW(sweepExpiredReservations(database, today), Error);
    }
    EXPECT_THAT(stillHeld(), ElementsAre("0", "2", "4", "8"));
    EXPECT_LT(Ciselnik(database).CIS_EXP.get(), today);
    // Reservation 4 expires on this very day, not before it, so nothing more is cancelled.
    sweepExpiredReservations(database, yesterday);
    EXPECT_THAT(stillHeld(), ElementsAre("0", "2", "4", "8"));

    sweepExpiredReservations(database, today);
    EXPECT_THAT(stillHeld(), ElementsAre("0", "2", "4", "0"));
    EXPECT_EQ(Ciselnik(database).CIS_EXP.get(), today);
}

TEST_P(Sweep, AStopLetsTheReservationInHandFinish) {
    std::stop_source stop;
    // The stop is requested while reservation 1 is being cancelled: its piece is still given up,
    // and reservation 4 is not begun.
    database.setStatementHook([&](const QString& sql) {
        if (sql.startsWith("UPDATE \"sor")) stop.request_stop();
    });
    sweepExpiredReservations(database, today, stop.get_token());
    database.setStatementHook({});
    EXPECT_THAT(stillHeld(), ElementsAre("0", "2", "4", "8"));

    sweepExpiredReservations(database, today);
    EXPECT_THAT(stillHeld(), ElementsAre("0", "2", "4", "0"));
}

TEST_P(Sweep, OneStationSweepsAtATimeAndTheOthersLeaveItToIt) {
    const auto other = secondStation();
    bool isInTheMiddle = false;
    other->database.setStatementHook([&](const QString& sql) {
        // `std::exchange` returns the old flag, so the inner sweep runs once, at the first
        // matching update, and not again for reservation 4.
        if (!sql.startsWith("UPDATE \"pbl") || std::exchange(isInTheMiddle, true)) return;
        sweepExpiredReservations(database, today);
        // Reservation 1 still shows its piece here, as the other station's cancellation is not yet
        // visible, and the inner sweep has returned without touching reservation 4.
        EXPECT_THAT(stillHeld(), ElementsAre("1", "2", "4", "8"));
    });
    sweepExpiredReservations(other->database, today);
    other->database.setStatementHook({});

    EXPECT_TRUE(isInTheMiddle);
    EXPECT_THAT(stillHeld(), ElementsAre("0", "2", "4", "0"));
    EXPECT_EQ(Ciselnik(database).CIS_EXP.get(), today);
}

TEST_P(Sweep, PassesOverAReservationThatAClerkIsEditing) {
    const auto clerk = secondStation();
    PujcBloHlav first(clerk->database);
    // Held to the end of the test. Reservation 1 is skipped without an error, and the sweep goes
    // on to reservation 4.
    const db::EditLock editing(first);

    sweepExpiredReservations(database, today);
    EXPECT_THAT(stillHeld(), ElementsAre("1", "2", "4", "0"));
}

TEST_P(Sweep, TakesOverTheEmptyLockFileOfAStationKilledAsItLockedAReservation) {
    if (GetParam() != db::Engine::SQLite) GTEST_SKIP() << "the server's locks die with their session";
    PujcBloHlav first(database);
    ASSERT_TRUE(first.first());
    leaveEmptyLockFile(first);

    sweepExpiredReservations(database, today);
    EXPECT_THAT(stillHeld(), ElementsAre("0", "2", "4", "0"));
    EXPECT_FALSE(QFile::exists(db::EditLock::fileOf(first)));
}

TEST_P(Sweep, EndsQuietlyWithoutADatabaseAndWhenTheProgramCloses) {
    ReservationSweep sweep;
    sweep.start(settings("nikde"));
    sweep.wait();
    // Not waited for, so the sweep may still be running when `sweep` is destroyed at the end of
    // the test.
    sweep.start(settings());
    EXPECT_THAT(messages.take(), testing::IsEmpty());
}

} // namespace
