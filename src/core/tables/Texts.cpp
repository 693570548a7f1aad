/*
 * Binds the notes to a per-shop table and the printed texts to the fixed table Msg0000.
 */
#include "core/tables/Texts.h"

Poznamky::Poznamky(db::Database& database) : Table(database, db::perShop("Poz")) {}

Hlasky::Hlasky(db::Database& database) : Table(database, "Msg0000") {}
