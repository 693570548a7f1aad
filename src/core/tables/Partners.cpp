/*
 * Customers, branches and suppliers have per-shop tables; the defaults for new customers use the
 * fixed name Mas0000.
 */
#include "core/tables/Partners.h"

Odberatele::Odberatele(db::Database& database) : Table(database, db::perShop("Ext")) {}

OdbPob::OdbPob(db::Database& database) : Table(database, db::perShop("Exp")) {}

Maska::Maska(db::Database& database) : Table(database, "Mas0000") {}

Dodavatele::Dodavatele(db::Database& database) : Table(database, db::perShop("Dod")) {}
