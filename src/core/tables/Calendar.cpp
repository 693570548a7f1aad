/*
 * Binds the calendar's events to a per-shop table.
 */
#include "core/tables/Calendar.h"

Kalendar::Kalendar(db::Database& database) : Table(database, db::perShop("TPL")) {}
