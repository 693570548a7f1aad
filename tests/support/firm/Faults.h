#pragma once

#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <QStringList>

/// Every row of every table, one line each.
QStringList contentsOf(db::Database& database);

/// The lock file of the cursor's row as a station killed while it created it leaves it on SQLite: empty.
void leaveEmptyLockFile(db::Table& cursor);

/// While it lives, the first statement for which `fails` is true fails.
class Fault {
public:
    Fault(db::Database& database, std::function<bool(const QString& sql)> fails);
    Fault(const Fault&) = delete;
    ~Fault();

    bool hasStruck() const { return hasStruck_; }

private:
    db::Database& database_;
    bool hasStruck_ = false;
};

/// Runs the operation with its 1st, its 2nd, ... its last statement failing. Each time it must report the failure, by
/// answering false or by throwing an Error, and leave every table as it was. The last run meets no fault and must
/// succeed, so that afterwards the operation has been done once.
void expectAllOrNothing(db::Database& database, const std::function<bool()>& operation);
