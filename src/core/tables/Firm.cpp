/*
 * Binds the firm's tables to fixed names, without db::perShop.
 */
#include "core/tables/Firm.h"

Vlastnik::Vlastnik(db::Database& database) : Table(database, "Vla0000") {}

Prodejny::Prodejny(db::Database& database) : Table(database, "Org0000") {}

Opravny::Opravny(db::Database& database) : Table(database, "OPR0000") {}
