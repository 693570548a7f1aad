/*
 * Payments are stored in a per-shop table, while the sums live in memory.
 */
#include "core/tables/Payments.h"

Vypisy::Vypisy(db::Database& database) : Table(database, db::perShop("Vyp")) {}

// The database is passed even though the rows stay in memory, because FUS_NAC looks up its names
// in FormaUhrady.
PaymentSums::PaymentSums(db::Database& database) : Table(db::InMemory, &database) {}
