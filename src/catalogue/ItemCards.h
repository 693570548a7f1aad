#pragma once

#include <QString>

namespace db {
class Database;
}
struct Sortiment;
struct Station;

/// What of the card stands in the store: what it owns less what is out on rent. Reserved pieces are among them.
double piecesInStore(const Sortiment& item);

/// Starts a card with the values that a new one proposes, among them the VAT rate, which is the high rate in force.
void appendItem(Sortiment& item, double vatRate);

/// Throws unless the number has six characters, of any kind, and no card has it yet.
void checkNewCardNumber(db::Database& database, const QString& number);

/// Posts the cursor's new card together with its first variant and the record of its opening prices. After a failure
/// nothing is written, and the card is still in edit as it was typed.
void createItem(Station& station, Sortiment& item, double stockPrice);

/// Sets the card's reserved quantity to what its reservation and damage lines hold.
void recountReserved(db::Database& database, const QString& card);
