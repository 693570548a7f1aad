#pragma once

// The open rentals and reservations that the old year's database carries into the new one. Each document becomes a
// new document of this database, numbered in its series and dated on the day of the import; its customer, branch and
// item cards must have come in before, by the customers' and the items' imports.

#include "exchange/Imports.h"

/// "Zap": a rental contract for each customer branch, which lends it again what it had out.
std::unique_ptr<DocumentSteps> rentalSteps(Station& station, const ImportTarget&);
/// "Blo": a reservation for each one, which books again what it held as far as the pieces are free.
std::unique_ptr<DocumentSteps> reservationSteps(Station& station, const ImportTarget&);
/// The card that a rental's line names: the card number with the variant appended, as far as a card number reaches;
/// our own files give no variant.
QString rentalCard(const Captured& line);
