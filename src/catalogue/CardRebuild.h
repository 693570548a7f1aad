#pragma once

#include "catalogue/Ledger.h"

#include <QString>

namespace db {
class Database;
}

/// Where a balance and its journal disagree, the journal is right. This sums every variant of the card again from its
/// opening stock and its journal rows, and the card's total from the variants, all or nothing. The running balances
/// of old rows stay as they are. False, without a message, when there is no such card or the database fails.
bool rebuildCard(db::Database& database, Ledger ledger, const QString& card);

inline bool RekonstrukceKarty(db::Database& database, const QString& card) {
    return rebuildCard(database, Ledger::Shop, card);
}
inline bool RekonstrukceKartyPuj(db::Database& database, const QString& card) {
    return rebuildCard(database, Ledger::RentalStore, card);
}
