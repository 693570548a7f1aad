#pragma once

#include <QDate>

#include <memory>
#include <stop_token>

class QThread;

namespace db {
class Database;
struct Settings;
} // namespace db

/// Cancels the open reservations that expired before today, unless a sweep of some station has already finished today.
/// The day is noted only at the end, so a later start goes on with what a failure, a stop or a kill left undone; a
/// reservation that a clerk is editing waits until tomorrow. One station sweeps at a time, and the others leave it
/// to it. A stop takes effect between two reservations.
void sweepExpiredReservations(db::Database& database, QDate today, const std::stop_token& stop = {});

/// Runs the sweep in the background, on a thread and a connection of its own. It shows nothing, not even a failure.
class ReservationSweep {
public:
    ReservationSweep();
    /// Lets a running sweep finish the reservation in hand, and waits for that.
    ~ReservationSweep();

    /// Does nothing while the last sweep is still running.
    void start(const db::Settings& settings);
    /// Until the running sweep, if there is one, has done all its work.
    void wait();

private:
    std::unique_ptr<QThread> thread_;
    std::stop_source stop_;
};
