#pragma once

#include <QString>

namespace db {
class Database;
}
struct Prodejny;

/// Throws unless the code has four characters and no unit has it yet.
void checkNewUnitCode(db::Database& database, const QString& code);

/// Deletes the cursor's unit. Throws while an issue slip or a receipt names it.
void deleteOwnUnit(Prodejny& unit);
