#pragma once

#include <QString>

namespace db {
class Database;
}

/// Deletes an item card with its variants and the lines that name it, unless it has ever moved or is reserved.
/// It asks nothing, but tells the user the outcome, a failure included. An unknown card is passed over in silence.
/// True when deleted.
bool KartaDelete(db::Database& database, const QString& card);

/// Gives a card a new number, in its journals and lines too, all or nothing. A number in use is refused with a message.
bool ZmenaCisla(db::Database& database, const QString& newNumber, const QString& oldNumber);
