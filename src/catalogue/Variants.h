#pragma once

#include "catalogue/Ledger.h"

#include <QString>

namespace db {
class Database;
}
struct Sklad;

inline constexpr auto firstVariant = "01";

/// Starts a variant of the card, in crowns and with no stock, and leaves it to the caller to price and post.
void appendVariant(Sklad& variants, const QString& card, const QString& variant);
/// The same under the card's highest variant number plus one. Throws when there is no such card.
void appendNextVariant(Sklad& variants, const QString& card);

/// Deletes the cursor's variant. Throws when it has a stock, an opening stock or a row in either journal.
void deleteVariant(Sklad& variant);

/// The stock price of the card's variants, weighted by their stock; their plain mean when that adds up to 0.
double GetAvgSklCenu(db::Database& database, const QString& card, Ledger weights);
