/*
 * Gives contracts and returns their per-shop tables and adjusts the titles of inherited columns.
 */
#include "core/tables/RentalHeaders.h"

RentalHeader::RentalHeader(db::Database& database, db::TableName name) : CustomerHeader(database, name) {
    // The field belongs to a base class, so its title can be changed only once the bases are
    // built.
    HLA_CEN.setTitle("Cenik");
}

Pujcky::Pujcky(db::Database& database) : RentalHeader(database, db::perShop("PUJ")) {}

ZapVratky::ZapVratky(db::Database& database) : RentalHeader(database, db::perShop("VRA")) {
    HLA_DO3.setTitle("Zakázky");
}
