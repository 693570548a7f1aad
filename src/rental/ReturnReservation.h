#pragma once

// Pieces that come back damaged are kept from being lent again by a reservation on the repair shop's account. The
// return names it in `HLA_DO3`. Call these inside the transaction of the return's line, with the card locked: they
// book its pieces on the row that the line's posting read under that lock.

struct DocumentLines;
struct Sortiment;
struct Station;
struct ZapVratky;

/// Makes the reservation, and writes its number over the job number of the return, which is in edit.
void openReturnReservation(Station& station, ZapVratky& rentalReturn);

// Both do nothing, and say nothing, when the return has no open reservation or too few pieces are free.

void blockReturnedPieces(const ZapVratky& rentalReturn, const DocumentLines& line, Sortiment& item);
/// Brings the reservation's line that holds `previous` pieces of the card to the count of `line`.
void correctBlockedPieces(const ZapVratky& rentalReturn, const DocumentLines& line, double previous, Sortiment& item);
