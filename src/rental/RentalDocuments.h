#pragma once

// Contracts and returns keep no lines of their own: their lines are the rental movements that carry their number.

#include "platform/db/Sql.h"

namespace db {
class Database;
}
struct DocumentLines;
struct Pujcky;
struct ZapujDen;
struct ZapVratky;

/// The documents that move pieces to or from a customer's branch.
enum class RentalDocument { Contract, Return, Sale };

/// The RentalOperation that stands for the kind.
QString operationOf(RentalDocument kind);

/// The condition that a movement was made by that kind of document. Each kind has a number series of its own, so the
/// number alone does not tell.
db::Sql isMovementOf(RentalDocument kind, const ZapujDen& moves);

/// Adds a document's movements to what `lines` holds: one line for each card, in the order of entry, at today's day
/// price in the price list. Pieces that came back are shown as positive. A deleted card has the price 0.
void GetDokladZap(db::Database& database, DocumentLines& lines, const QString& number, RentalDocument kind,
                  const QString& priceList);

// The same for the document that the cursor stands on.
void GetDokladZap(DocumentLines& lines, const Pujcky& contract);
void GetDokladZap(DocumentLines& lines, const ZapVratky& rentalReturn);
