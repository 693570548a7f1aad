#pragma once

// Listings of what is out on rent, at one branch, of one card, or in the whole firm.

#include "reports/Report.h"

#include <QString>

namespace db {
class Database;
}
struct Station;

/// What a branch has out, with weights.
Printout rentalStateListing(db::Database& database, const QString& customer, const QString& branch);

/// The pieces that are marked for a preliminary return, for the storekeeper to tick off when the lorry comes.
Printout returnCheckSheet(db::Database& database, const QString& customer, const QString& branch);

/// The branches that have the card out.
Printout itemHolders(db::Database& database, const QString& card);

/// Every branch that has equipment out, with its value at stock prices and the rent it earns a day.
/// Writes its text file and goes to the preview.
void VypisOtevrenychUctu(Station& station);
