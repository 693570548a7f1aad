/*
 * Binds users, groups, rights and grants to fixed table names, without the per-shop naming of the
 * stock tables.
 */
#include "core/tables/Users.h"

Uzivatele::Uzivatele(db::Database& database) : Table(database, "Usr0000") {}

UzivSkup::UzivSkup(db::Database& database) : Table(database, "Ugr0000") {}

UziPopPrav::UziPopPrav(db::Database& database) : Table(database, "Urt0000") {}

UziPrava::UziPrava(db::Database& database) : Table(database, "Urs0000") {}
