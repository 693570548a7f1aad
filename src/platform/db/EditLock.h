#pragma once

#include <QString>

namespace db {

class Database;
class Table;

/// Keeps the windows of other stations from editing a row while one of ours does. The lock dies with the connection,
/// and postings do not wait for it.
class EditLock {
public:
    /// Locks the cursor's current row, which must be a stored one; throws RowLocked at once when another station
    /// holds it. Take the lock first and edit() then, so that the edit starts from what the last holder left.
    explicit EditLock(Table& cursor);
    /// Locks a task rather than a row, so that no two stations do it at once; throws RowLocked as above.
    EditLock(Database& database, const QString& task);
    EditLock(const EditLock&) = delete;
    ~EditLock();

    /// The file beside an SQLite database that holds the lock of the cursor's current row.
    static QString fileOf(Table& cursor);

private:
    void take(Database& database, qint64 key);

    Database* database_ = nullptr; ///< none for a table in memory
    qint64 key_ = 0;
};

} // namespace db
