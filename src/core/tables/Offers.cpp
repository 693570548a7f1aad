/*
 * Offer headers and lines get per-shop table names, while the phase names use the fixed NFA0001.
 */
#include "core/tables/Offers.h"

NabHlav::NabHlav(db::Database& database) : Table(database, db::perShop("Nah")) {}

NabPol::NabPol(db::Database& database) : Table(database, db::perShop("Nap")) {}

NabFazePopis::NabFazePopis(db::Database& database) : Table(database, "NFA0001") {}
