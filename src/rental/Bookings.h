#pragma once

// Reserving keeps no journal: it only raises `SOR_PBL` of the item card, and so lowers what is free to lend.

#include "core/tables/Bookings.h"

#include <QDate>
#include <QString>

namespace db {
class Database;
}
struct PujcBloHlav;
struct Sortiment;

/// A new reservation or damage protocol, just appended: open until `expires`, and made by the user of `initials`.
void openNewBooking(BookingHeader& header, const QString& initials, QDate expires);

/// Reserves `count` pieces of the card, or releases them when it is negative. False, without a message, when there is
/// no such card or too few pieces are free; a release is never refused for that. Database errors reach the caller.
///
/// Write the line that holds the pieces in the same transaction, after this call: it locks the card.
[[nodiscard]] bool ZapisPohybuBlokPujc(db::Database& database, const QString& card, double count);
/// The same on the card's row, which the caller's transaction has locked (LockedCards): the change stays in the row's
/// edit, to be stored by the caller's post() or by the next writer that moves the card, such as ZapisPohybuZap.
[[nodiscard]] bool ZapisPohybuBlokPujc(Sortiment& item, double count);

/// Cancels the reservation that the cursor stands on, whole or not at all: releases its lines, sets them to 0 and
/// closes it. The line of a deleted card stays as it is. Throws RowLocked while another station is editing it.
void DoStornoBlokace(PujcBloHlav& reservation);

/// What GetMinHro answers for a bulk card that needs no pieces.
inline constexpr int unlimitedSets = 999999;

/// How many complete sets of the bulk card the free pieces make; below 0 when more is promised than owned.
int GetMinHro(db::Database& database, const QString& bulkCard);

/// What the reserved pieces of the reservation are worth at the average stock price of each card in the rental store.
double reservationValue(db::Database& database, const QString& reservation);
