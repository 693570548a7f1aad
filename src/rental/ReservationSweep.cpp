/*
 * Walks the reservations and cancels the expired ones, on a background thread that start()
 * creates. The day stored in `CIS_EXP` is checked both before and after taking the sweep's lock,
 * and is advanced only when the walk reaches its end. Each candidate is locked and read again
 * before it is cancelled, since clerks may be working on it meanwhile.
 */
#include "rental/ReservationSweep.h"

#include "core/tables/Bookings.h"
#include "core/tables/Counters.h"
#include "platform/db/EditLock.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "rental/Bookings.h"

#include <QLoggingCategory>
#include <QThread>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(sweepLog, "brelinda.sweep")

/// Gives the clerks' postings their turn.
constexpr int pauseMilliseconds = 1;

/// Until a sweep of the day has finished.
bool isDue(db::Database& database, QDate today) {
    Ciselnik counters(database);
    return counters.first() && counters.CIS_EXP.get() < today;
}

void noteSwept(db::Database& database, QDate today) {
    Ciselnik counters(database);
    db::Transaction transaction(database);
    if (!counters.first()) return;
    counters.edit();
    // Read again in edit, so the day never moves back: if another station has stored the 6th, a
    // sweep of the 5th leaves it.
    if (counters.CIS_EXP.get() >= today) return;
    counters.CIS_EXP = today;
    counters.post();
    transaction.commit();
}

// The last day still counts as valid: an expiry on the 10th is cancelled from the 11th on.
bool hasExpired(const PujcBloHlav& reservation, QDate today) {
    return reservation.HLA_PRN && reservation.HLA_EXP.get() < today;
}

void cancelUnlessInUse(PujcBloHlav& reservation, QDate today) {
    try {
        const db::EditLock lock(reservation);
        reservation.refresh(); // a clerk may just have prolonged it
        if (hasExpired(reservation, today)) DoStornoBlokace(reservation);
    } catch (const db::RowLocked&) {
        qCInfo(sweepLog) << "In use, left for tomorrow:" << reservation.HLA_DO1.get();
    }
}

} // namespace

void sweepExpiredReservations(db::Database& database, QDate today, const std::stop_token& stop) {
    if (stop.stop_requested() || !isDue(database, today)) return;
    // Outlives the try block, so the lock is held through the walk and the noting of the day.
    std::optional<db::EditLock> sweeping;
    try {
        sweeping.emplace(database, "expired reservations");
    } catch (const db::RowLocked&) {
        return; // another station is sweeping
    }
    if (!isDue(database, today)) return; // it has just finished

    PujcBloHlav reservations(database);
    reservations.use(reservations.DO1);
    for (auto& reservation : db::each(reservations)) {
        if (stop.stop_requested()) return;
        if (!hasExpired(reservation, today)) continue;
        cancelUnlessInUse(reservation, today);
        QThread::msleep(pauseMilliseconds);
    }
    noteSwept(database, today);
}

ReservationSweep::ReservationSweep() = default;

ReservationSweep::~ReservationSweep() {
    // Asked before waiting; otherwise the destructor would wait for the whole remaining walk.
    stop_.request_stop();
    wait();
}

void ReservationSweep::start(const db::Settings& settings) {
    if (thread_ && thread_->isRunning()) return;
    // The settings, the day and the stop token are copied into the thread, which outlives this
    // call. A sweep that runs past midnight keeps the day it began with.
    thread_.reset(QThread::create([settings, today = sys::today(), stop = stop_.get_token()] {
        try {
            db::Database database(settings);
            sweepExpiredReservations(database, today, stop);
        } catch (const std::exception& error) {
            qCWarning(sweepLog) << "Given up:" << messageOf(error);
        }
    }));
    thread_->start(QThread::IdlePriority);
}

void ReservationSweep::wait() {
    if (thread_) thread_->wait();
}
