#pragma once

#include <functional>

namespace db {
class Database;
class Table;
} // namespace db

using TableAction = std::function<void(db::Table&)>;

/// Calls `action` with a new cursor on each table of the database.
void forEachTable(db::Database& database, const TableAction& action);

/// Creates every table of a new database, empty, with its indexes.
void createTables(db::Database& database);

/// Gives a database of an earlier version the tables and indexes that it lacks; see db::Database::completeSchema.
void completeTables(db::Database& database);
