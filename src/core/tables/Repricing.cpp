/*
 * Repricing documents and their lines have separate per-shop tables.
 */
#include "core/tables/Repricing.h"

PrecHlav::PrecHlav(db::Database& database) : Table(database, db::perShop("Prh")) {}

PrecPol::PrecPol(db::Database& database) : Table(database, db::perShop("Prp")) {}
