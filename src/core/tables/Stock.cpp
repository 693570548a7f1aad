#include "core/tables/Stock.h"

Sortiment::Sortiment(db::Database& database) : Table(database, db::perShop("Sor")) {}

Sklad::Sklad(db::Database& database) : Table(database, db::perShop("Skl")) {}

SkladPujc::SkladPujc(db::Database& database) : Table(database, db::perShop("Skp")) {}

Journal::Journal(db::Database& database, db::TableName name) : Table(database, name) {}

Denik::Denik(db::Database& database) : Journal(database, db::perShop("Den")) {
    DEN_RAD.setTitle("ID Kod");
    DEN_KDY.setTitle("Čas.");
}

DenikPujc::DenikPujc(db::Database& database) : Journal(database, db::perShop("Dep")) {
    DEN_ZAS.setTitle("Zás. účetní");
}

ZapujDen::ZapujDen(db::Database& database) : Table(database, db::perShop("ZAP")) {}
