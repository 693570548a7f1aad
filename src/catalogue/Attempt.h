#pragma once

#include <functional>

namespace db {
class Database;
}

/// Runs `work` in a transaction, which is committed if it answers true. For routines whose whole report is a yes or a
/// no: a failure of the database is logged and becomes a no, and a transaction around this one can go on.
bool attempt(db::Database& database, const std::function<bool()>& work);
/// The same inside the caller's transaction, without a savepoint of its own, for a caller that rolls its whole
/// transaction back when `work` answers false. Outside a transaction it is attempt().
bool attemptWithin(db::Database& database, const std::function<bool()>& work);
