/*
 * Binds the booking tables to their per-shop names and, once the base constructors have run,
 * retitles inherited columns for each kind of booking.
 */
#include "core/tables/Bookings.h"

BookingHeader::BookingHeader(db::Database& database, db::TableName name) : CustomerHeader(database, name) {
    HLA_DO2.setTitle("Zakázka");
    HLA_ODB.setTitle("Odběr.");
    HLA_NAC.setTitle("Název.");
}

PujcBloHlav::PujcBloHlav(db::Database& database) : BookingHeader(database, db::perShop("PBL")) {
    HLA_DO1.setTitle("Rezervace");
    HLA_KDO.setTitle("Rezervoval");
}

PujcVadyHlav::PujcVadyHlav(db::Database& database) : BookingHeader(database, db::perShop("PPH")) {
    HLA_KDO.setTitle("Blokoval");
}

PujcBlokPol::PujcBlokPol(db::Database& database) : Table(database, db::perShop("PBP")) {}

// An empty BLO_TYP is NULL, and NULL <> 1 is not true in SQL, so without COALESCE those
// reservation lines would drop out.
db::Sql PujcBlokPol::isNoDamage() const {
    return db::Sql() << "COALESCE(" << BLO_TYP << ", 0) <>" << BookingLineKind::damage;
}
