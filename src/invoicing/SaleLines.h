#pragma once

// The lines of a sale invoice, which sells pieces of the rental store to a customer's branch. A line at list prices
// sells what the branch has on rent and spreads over the card's variants; a line by mark-up sells from one variant and
// leaves the branch's rental alone.

#include <QString>

namespace db {
class Database;
}

/// How many pieces of the card the branch has on rent; 0 when it never had any.
double branchHolding(db::Database& database, const QString& customer, const QString& branch, const QString& card);
