// The sweep of expired reservations, killed at random moments in a process of its own, and started again on the same
// day. BRELINDA_SWEEP_KILLS sets how many kills (3 unless set).

#include "core/tables/Bookings.h"
#include "core/tables/Counters.h"
#include "platform/db/EditLock.h"
#include "platform/db/Walk.h"
#include "rental/ReservationSweep.h"
#include "support/Child.h"
#include "support/firm/Audit.h"
#include "support/firm/Installation.h"
#include "support/firm/Makers.h"
#include "support/firm/Rentals.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <iostream>

using testing::IsEmpty;

namespace {

// Handed to the sweep as an argument and used for the expiry dates, so the real date of the
// machine plays no part in what is overdue.
const QDate today(2024, 3, 25);
constexpr int reservationsADay = 30;

// Parent and child processes share the data only through the installation's settings: `connect`
// opens a new connection for whoever calls it, and the children never use one that the parent
// opened.
struct SweepKilled : testing::Test, Installation {
    std::unique_ptr<db::Database> connect() const { return std::make_unique<db::Database>(settings()); }

    /// A day's worth of expired reservations, the next one's when the last is swept.
    void expireMore(db::Database& database) {
        // `numbered` runs on from one call to the next, so numbers never repeat: the first batch
        // ends with 0000000030 and the second begins with 0000000031.
        for (int made = 0; made < reservationsADay; ++made)
            addReservation(database, {.number = QString::number(++numbered).rightJustified(10, '0'),
                                      .expires = today.addDays(-1),
                                      .lines = {{"100001", 1}}});
        // Puts the noted day back by one. With today still noted, the new batch would count as
        // swept already.
        Ciselnik counters(database);
        counters.first();
        counters.edit();
        counters.CIS_EXP = today.addDays(-1);
        counters.post();
    }

    int stillOpen(db::Database& database) {
        int open = 0;
        PujcBloHlav reservations(database);
        for (auto& reservation : db::each(reservations))
            open += reservation.HLA_PRN ? 1 : 0;
        return open;
    }

    /// The reservations that no station can lock now: none when the killed one's locks have all been taken over.
    int locked(db::Database& database) {
        int locked = 0;
        PujcBloHlav reservations(database);
        for (auto& reservation : db::each(reservations)) {
            try {
                // Lives until the end of the `try` block, so the probe gives back each lock before
                // it tries the next reservation.
                const db::EditLock lock(reservation);
            } catch (const db::RowLocked&) {
                ++locked;
            }
        }
        return locked;
    }

    int numbered = 0;
};

TEST_F(SweepKilled, AtRandomLeavesNoRecordLockedAndTheNextStartOfTheDayGoesOnWithTheRest) {
    // A value that is no number reads as 0, and the loop below then kills nothing.
    const int kills =
        qEnvironmentVariableIsSet("BRELINDA_SWEEP_KILLS") ? qEnvironmentVariableIntValue("BRELINDA_SWEEP_KILLS") : 3;
    {
        const auto database = connect();
        addItem(*database, {.card = "100001", .owned = 100000});
        expireMore(*database);
    }
    // A first sweep that nobody kills shows how long one takes.
    QElapsedTimer timer;
    timer.start();
    Child([this](const Child::Report&) { sweepExpiredReservations(*connect(), today); }).finish();
    // Includes the child's start and its connecting, so a random moment can also fall after the
    // sweep's end. At least 1000 keeps the bound below positive.
    const qint64 sweepMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
    expireMore(*connect());

    // The seed is fixed, but the bound is measured, so the delays still differ between runs.
    QRandomGenerator random(20240325);
    int killed = 0, finished = 0, leftLocked = 0, notedTooEarly = 0, sweptADay = 0;
    // Just kills are counted towards the end; a child that finished by itself leads to another
    // round.
    while (killed < kills) {
        Child sweep([this](const Child::Report& report) {
            const auto database = connect();
            // Sent after connecting, so the random delay counts from about the start of the sweep
            // and not from the start of the process.
            report("started");
            sweepExpiredReservations(*database, today);
        });
        sweep.waitForLines(1);
        QThread::usleep(random.bounded(sweepMicroseconds));
        sweep.kill();
        // True when the child ended by itself before the kill reached it.
        if (sweep.finish()) {
            ++finished;
        } else {
            ++killed;
        }

        const auto database = connect();
        // Looks for locks before anything else is done with the data, straight after the child is
        // gone.
        leftLocked += locked(*database);
        const bool isNoted = Ciselnik(*database).CIS_EXP.get() == today;
        const int open = stillOpen(*database);
        if (isNoted) {
            // A noted day with reservations still open would keep later starts from finishing
            // them. When the day is not noted, no batch is added and the next child carries on
            // with the rest.
            ++(open > 0 ? notedTooEarly : sweptADay);
            expireMore(*database);
        }
    }

    const auto database = connect();
    // Nobody kills this one, so it has to finish whatever the last kill left.
    sweepExpiredReservations(*database, today);
    EXPECT_EQ(stillOpen(*database), 0);
    EXPECT_EQ(leftLocked, 0);
    EXPECT_EQ(notedTooEarly, 0);
    // Files left behind are just reported, not counted as a failure; what matters is that `locked`
    // could take the locks.
    const QStringList lockFiles = QDir(folder()).entryList({"*-edit-*"}, QDir::Files);
    EXPECT_THAT(audit(*database), IsEmpty());
    std::cout << "A sweep of " << reservationsADay << " takes " << sweepMicroseconds / 1000 << " ms; " << killed
              << " kills, " << finished << " sweeps that finished first, " << sweptADay << " days swept whole, "
              << leftLocked << " reservations left locked, " << notedTooEarly << " days noted with reservations open, "
              << lockFiles.size() << " lock files left: " << lockFiles.join(' ').toStdString() << std::endl;
}

} // namespace
