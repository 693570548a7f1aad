#pragma once

#include <QString>

#include <functional>

struct Station;

// A record lock is a row that names a kind of record (`table`, three letters) and its key. It belongs to the station,
// not to the user, and never expires: the station that left one behind passes it, and frees it with its next unlock.

/// True when the station holds the lock now; otherwise a message has told the user who does.
bool LockRecord(Station& station, const QString& table, const QString& key);
/// Never removes the lock of another station.
void UnlockRecord(Station& station, const QString& table, const QString& key);

/// Does the work under the lock, unless it is refused, and gives the lock back also when the work throws.
void withRecordLocked(Station& station, const QString& table, const QString& key, const std::function<void()>& work);
