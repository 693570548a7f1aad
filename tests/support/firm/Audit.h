#pragma once

#include <QStringList>

namespace db {
class Database;
}

/// Adds the books up again, with none of the code that keeps them, and tells every balance that disagrees:
///
/// - in both ledgers, a stock item's variant holds its opening stock plus its journal, its newest row says the same,
///   and the card holds the sum of its variants; the rows of other items carry no balance;
/// - a rental state holds its opening count plus its movements, its newest movement says the same, and `SOR_PUJ` is
///   the sum of the card's states;
/// - `SOR_PBL` is the sum of the card's reservation and damage lines.
///
/// Empty when the books balance: `EXPECT_THAT(audit(database), IsEmpty())`. Nobody may be posting meanwhile.
[[nodiscard]] QStringList audit(db::Database& database);
