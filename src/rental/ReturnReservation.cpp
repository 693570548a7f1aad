/*
 * Keeps the blocked pieces of a return in step with the quantity reserved on the card. Blocking
 * and correcting both start by locking the reservation that the return names, then book the change
 * on the card, and touch the reservation's line only when that booking is accepted. Commit and
 * rollback are left to the caller's transaction.
 */
#include "rental/ReturnReservation.h"

#include "catalogue/Terms.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "rental/Bookings.h"

namespace {

constexpr int daysBlocked = 5;

/// A closed reservation counts as none: nothing would ever release what was added to it.
bool lockOpenReservation(PujcBloHlav& reservation, const ZapVratky& rentalReturn) {
    return !rentalReturn.HLA_DO3.isBlank() &&
           reservation.findForUpdate(reservation.DO1, rentalReturn.HLA_DO3.trimmed()) && reservation.HLA_PRN;
}

} // namespace

void openReturnReservation(Station& station, ZapVratky& rentalReturn) {
    PujcBloHlav reservation(station.database);
    reservation.append();
    // With 5 days, a reservation made on 1 March is given 6 March.
    openNewBooking(reservation, station.user.initials, sys::today().addDays(daysBlocked));
    reservation.HLA_KDO = "Blokace vratkou " + rentalReturn.HLA_DO1.get();
    reservation.HLA_ODB = station.configuration.repairCustomer;
    // If the configured customer is not found, the name and the terms are not filled in, and the
    // reservation is numbered all the same.
    if (Odberatele repairShop(station.database); repairShop.find(repairShop.KOD, reservation.HLA_ODB)) {
        reservation.HLA_NAC = repairShop.EXT_NAC;
        takeCustomerTerms(reservation, repairShop);
    }
    reservation.HLA_ODP = station.configuration.repairBranch;
    numberDocument(reservation, &Ciselnik::CIS_PBL);
    rentalReturn.HLA_DO3 = reservation.HLA_DO1;
}

void blockReturnedPieces(const ZapVratky& rentalReturn, const DocumentLines& line, Sortiment& item) {
    db::Database& database = rentalReturn.database();
    PujcBloHlav reservation(database);
    if (!lockOpenReservation(reservation, rentalReturn)) return;
    if (!ZapisPohybuBlokPujc(item, line.DOK_KUS)) return;
    item.post();

    PujcBlokPol blocked(database);
    blocked.append();
    blocked.BLO_DOK = reservation.HLA_DO1;
    blocked.BLO_ODB = reservation.HLA_NAC;
    blocked.BLO_KAV = line.DOK_KAV;
    blocked.BLO_NAC = line.DOK_NAZ;
    blocked.BLO_KUS = line.DOK_KUS;
    blocked.BLO_PC1 = line.DOK_PC1;
    blocked.post();
}

void correctBlockedPieces(const ZapVratky& rentalReturn, const DocumentLines& line, double previous, Sortiment& item) {
    db::Database& database = rentalReturn.database();
    PujcBloHlav reservation(database);
    if (!lockOpenReservation(reservation, rentalReturn)) return;

    PujcBlokPol lines(database);
    for (PujcBlokPol& blocked : db::each(lines, lines.DO1, reservation.HLA_DO1)) {
        // Card and previous count together pick the line. With lines of 3 and 5 pieces, correcting
        // 5 to 2 passes over the first, books -3 on the card and sets the second to 2.
        const bool isThatLine = !blocked.isDamage() && blocked.BLO_KAV == line.DOK_KAV && blocked.BLO_KUS == previous;
        if (!isThatLine) continue;
        if (!ZapisPohybuBlokPujc(item, line.DOK_KUS - previous)) return;
        item.post();
        blocked.edit();
        blocked.BLO_KUS = line.DOK_KUS;
        blocked.post();
        // One line at most is changed, even if another has the same card and count.
        return;
    }
}
