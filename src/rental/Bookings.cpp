/*
 * Reserves and releases pieces by moving SOR_PBL of the item card, and works out what reservations
 * and bulk cards amount to. Both forms of ZapisPohybuBlokPujc end in the one that takes a locked
 * row, which cancelling a reservation also uses for each line. Cancelling names its cards before
 * it locks them, so it reads the lines twice and starts again if the two readings differ.
 */
#include "rental/Bookings.h"

#include "catalogue/LinePosting.h"
#include "catalogue/Variants.h"
#include "core/tables/Bookings.h"
#include "core/tables/BulkCards.h"
#include "core/tables/Stock.h"
#include "platform/db/EditLock.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the order of the lines and repeated cards, so two readings are equal only if the lines
// name the same cards in the same order.
QStringList cardsOf(PujcBlokPol& lines) {
    QStringList cards;
    for (const PujcBlokPol& line : db::each(lines))
        cards << line.BLO_KAV;
    return cards;
}

/// A return blocks its pieces holding first the card and then the reservation, so this locks in the same order. False,
/// with nothing done, when a line was added before the reservation was held: its card may not be locked after it.
bool cancelUnlessExtended(PujcBloHlav& reservation) {
    db::Database& database = reservation.database();
    PujcBlokPol lines(database);
    lines.setRange(lines.DO1, reservation.HLA_DO1);
    // Damage lines are left out here, so their pieces stay reserved.
    lines.setFilter([&] { return !lines.isDamage(); });

    const QStringList cards = cardsOf(lines);
    bool isExtended = false;
    postLine({database, reservation, nullptr, cards}, [&](LockedCards& locked) {
        reservation.HLA_PRN = false;
        reservation.post();
        reservation.edit();
        // If the first reading gave A, B and this one gives A, B, C, then C was never named for
        // locking; the next round starts with all three.
        isExtended = cardsOf(lines) != cards;
        if (isExtended) return LineWritten::Refused;
        for (PujcBlokPol& line : db::each(lines)) {
            line.edit();
            // Negating the count makes it a release: a line of 5 lowers SOR_PBL by 5. The line is
            // set to 0 only when its card was found and released.
            if (Sortiment* item = locked.find(line.BLO_KAV); item && ZapisPohybuBlokPujc(*item, -line.BLO_KUS)) {
                item->post();
                line.BLO_KUS = 0;
            }
            line.post();
        }
        return LineWritten::Yes;
    });
    reservation.cancel();
    return !isExtended;
}

/// 0.3 m at 0.1 m a set make three sets, although their quotient in binary falls just short of 3.
double wholeSets(double free, double perSet) {
    constexpr int exactDecimals = 9;
    return std::trunc(text::roundHalfAway(free / perSet, exactDecimals));
}

} // namespace

bool ZapisPohybuBlokPujc(db::Database& database, const QString& card, double count) {
    db::Transaction transaction(database);
    Sortiment item(database);
    // The row is locked before its free quantity is read, so that the test and the change see the
    // same figure.
    if (!item.findForUpdate(item.KAV, card) || !ZapisPohybuBlokPujc(item, count)) return false;
    item.post();
    transaction.commit();
    return true;
}

bool ZapisPohybuBlokPujc(Sortiment& item, double count) {
    const bool isRelease = count < 0;
    // Refuses before the edit begins, so the row is left untouched. A count of 0 is no release and
    // fails while SOR_VOL is below 0.
    if (!isRelease && item.SOR_VOL < count) return false;
    item.edit();
    item.SOR_PBL += count;
    return true;
}

void DoStornoBlokace(PujcBloHlav& reservation) {
    const db::EditLock lock(reservation);
    // The edit lock is held over all rounds, and each round reads the cards anew.
    while (!cancelUnlessExtended(reservation))
        continue;
}

int GetMinHro(db::Database& database, const QString& bulkCard) {
    HroKarPol parts(database);
    Sortiment item(database);
    double sets = unlimitedSets;
    for (auto& part : db::each(parts, parts.HKA, bulkCard))
        if (part.HKP_KUS > 0)
            sets = std::min(sets, item.find(item.KAV, part.HKP_KAV) ? wholeSets(item.SOR_VOL, part.HKP_KUS) : 0);
    // Bounded from below before the conversion, so that a hugely negative quotient still fits an
    // int.
    return static_cast<int>(std::max<double>(sets, -unlimitedSets));
}

double reservationValue(db::Database& database, const QString& reservation) {
    PujcBlokPol lines(database);
    double sum = 0;
    for (const PujcBlokPol& line : db::each(lines, lines.DO1, reservation))
        if (!line.isDamage()) sum += line.BLO_KUS * GetAvgSklCenu(database, line.BLO_KAV, Ledger::RentalStore);
    return sum;
}

// Only fills the fields; storing the header is left to the caller. HLA_PRN marks it as open until
// cancelling sets it to false.
void openNewBooking(BookingHeader& header, const QString& initials, QDate expires) {
    header.HLA_EXP = expires;
    header.HLA_PRN = true;
    header.HLA_REF = initials;
}
