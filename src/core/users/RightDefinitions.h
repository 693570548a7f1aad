#pragma once

namespace db {
class Database;
}

/// Gives each right of `rightDefinitions` that the database does not define its definition and the administrators'
/// group's grant, as a new database has them, all in one transaction; a database that defines every right is not
/// written to. A right that is defined keeps every grant and denial that the firm gave.
void defineMissingRights(db::Database& database);
