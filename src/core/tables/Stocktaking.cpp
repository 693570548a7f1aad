/*
 * Passes table names down to the shared stocktaking layouts. The base constructors take the name
 * from the derived table, so the rental store's tables here and the shop's InveHlav, InvePol and
 * InveSkl can share columns under different names.
 */
#include "core/tables/Stocktaking.h"

StocktakingHeader::StocktakingHeader(db::Database& database, db::TableName name) : DocumentHeader(database, name) {}

StocktakingLine::StocktakingLine(db::Database& database, db::TableName name) : Table(database, name) {}

StocktakingVariant::StocktakingVariant(db::Database& database, db::TableName name) : Table(database, name) {}

InveHlavPujc::InveHlavPujc(db::Database& database) : StocktakingHeader(database, db::perShop("IHP")) {}

InvePolPujc::InvePolPujc(db::Database& database) : StocktakingLine(database, db::perShop("IPP")) {}

InveSklPujc::InveSklPujc(db::Database& database) : StocktakingVariant(database, db::perShop("ISP")) {}
