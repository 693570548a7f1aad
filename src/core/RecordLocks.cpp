/*
 * Locks records between stations through rows of Semafor, one for each pair of table and key. A
 * row belongs to the station's address, not to the user, whose name serves only for the message.
 */
#include "core/RecordLocks.h"

#include "core/Station.h"
#include "core/tables/Locks.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"

namespace {

/// The unique index decides between stations that come at once.
bool tryToTake(Semafor& lock, const Station& station, const QString& table, const QString& key) {
    lock.append();
    lock.SYS_TAB = table;
    lock.SYS_KLI = key;
    lock.SYS_IDU = station.address;
    lock.SYS_USR = station.user.name;
    lock.SYS_DAT = sys::now();
    try {
        lock.post();
        return true;
    } catch (const db::DuplicateKey&) {
        lock.cancel();
        return false;
    }
}

} // namespace

bool LockRecord(Station& station, const QString& table, const QString& key) {
    Semafor lock(station.database);
    // If another station posts first, tryToTake fails and the next find reads that station's row,
    // or the loop tries again when the row is already gone.
    while (!lock.find(lock.KEY, table, key))
        if (tryToTake(lock, station, table, key)) return true;
    // A station gets its own lock again without any counting, so a single UnlockRecord ends it for
    // nested uses too.
    if (lock.SYS_IDU == station.address) return true;

    // Hours and seconds: the form that users know.
    sys::showMessage("Položka blokována uživatelem " + lock.SYS_USR.trimmed() + " od  " +
                     lock.SYS_DAT.get().toString("dd.MM.yyyy hh.ss"));
    return false;
}

void UnlockRecord(Station& station, const QString& table, const QString& key) {
    Semafor lock(station.database);
    if (lock.find(lock.KOD, table, key, station.address)) lock.remove();
}

void withRecordLocked(Station& station, const QString& table, const QString& key, const std::function<void()>& work) {
    if (!LockRecord(station, table, key)) return;
    try {
        work();
    } catch (...) {
        UnlockRecord(station, table, key);
        throw;
    }
    UnlockRecord(station, table, key);
}
