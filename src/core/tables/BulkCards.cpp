/*
 * Binds bulk cards and their items to per-shop tables.
 */
#include "core/tables/BulkCards.h"

HroKar::HroKar(db::Database& database) : Table(database, db::perShop("HKA")) {}

HroKarPol::HroKarPol(db::Database& database) : Table(database, db::perShop("HKP")) {}
