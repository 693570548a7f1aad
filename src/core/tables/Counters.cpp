/*
 * Binds the row of counters to a per-shop table.
 */
#include "core/tables/Counters.h"

Ciselnik::Ciselnik(db::Database& database) : Table(database, db::perShop("Cis")) {}
