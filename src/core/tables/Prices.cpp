/*
 * The price lists and both kinds of discount have fixed table names, not per-shop ones.
 */
#include "core/tables/Prices.h"

Ceniky::Ceniky(db::Database& database) : Table(database, "CEN0000") {}

SlevaKarta::SlevaKarta(db::Database& database) : Table(database, "SLK0000") {}

SlevaSkupina::SlevaSkupina(db::Database& database) : Table(database, "SLS0000") {}
