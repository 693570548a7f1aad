#pragma once

namespace db {
class Database;
}

/// Creates every table of a new database, empty, with its indexes.
void createTables(db::Database& database);
