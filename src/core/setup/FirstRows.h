#pragma once

// The parts of a new database's content.

#include "core/setup/NewDatabase.h"

namespace db {
class Database;
}

/// The right definitions, the two groups and the administrator.
void addFirstUsers(db::Database& database, const NewDatabase& content);

/// The code lists, most of which have no editor, and the defaults of a new customer, which refer to them.
void addFirstCodes(db::Database& database);
