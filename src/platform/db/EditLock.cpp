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
    if (cursor.name_) take(cursor.database(), lockKey(cursor.name(), cursor.bookmark()));
}

/// No row has the id 0, so a task's key is never a row's.
EditLock::EditLock(Database& database, const QString& task) {
    take(database, lockKey(task, 0));
}

void EditLock::take(Database& database, qint64 key) {
    if (!database.connection_->lock(key)) throw RowLocked();
    database_ = &database;
    key_ = key;
}

QString EditLock::fileOf(Table& cursor) {
    return cursor.database().connection_->lockFile(lockKey(cursor.name(), cursor.bookmark()));
}

EditLock::~EditLock() {
    if (database_) database_->connection_->unlock(key_);
}

} // namespace db
