#include "platform/db/EditLock.h"

#include "platform/db/Table.h"
#include "platform/db/engine/Connection.h"

namespace db {
namespace {

/// The row id in the low 40 bits, and above them a hash (FNV-1a) of the table's name that every station agrees on.
qint64 lockKey(const QString& table, Bookmark row) {
    quint32 hash = 2166136261;
    for (const QChar c : table)
        hash = (hash ^ c.unicode()) * 16777619;
    return qint64(hash >> 9) << 40 | row;
}

} // namespace

EditLock::EditLock(Table& cursor) {
    if (cursor.bookmark() == 0) throw RowMissing();
    if (!cursor.name_) return;
    key_ = lockKey(cursor.name(), cursor.bookmark());
    if (!cursor.database().connection_->lock(key_)) throw RowLocked();
    database_ = &cursor.database();
}

QString EditLock::fileOf(Table& cursor) {
    return cursor.database().connection_->lockFile(lockKey(cursor.name(), cursor.bookmark()));
}

EditLock::~EditLock() {
    if (database_) database_->connection_->unlock(key_);
}

} // namespace db
