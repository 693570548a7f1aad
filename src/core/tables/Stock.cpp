/*
 * Gives the stock tables their names, display patterns and the titles that differ between
 * journals. Each table's fields are built by their initialisers in the header before a constructor
 * body runs, so the bodies can adjust fields that already exist, calculated ones included.
 */
#include "core/tables/Stock.h"

#include "core/tables/Patterns.h"

namespace {

// Keeps three decimals even when they are zeros, so a stock of 2.5 shows as 2.500.
constexpr char quantityPattern[] = "#,##0.000";

void showAs(const char* pattern, std::initializer_list<db::Field*> fields) {
    for (db::Field* field : fields)
        field->setPattern(pattern);
}

} // namespace

Sortiment::Sortiment(db::Database& database) : Table(database, db::perShop("Sor")) {
    showAs(moneyPattern, {&SOR_PC1, &SOR_PC2, &SOR_PC3, &SOR_PC4, &SOR_PC5, &SOR_PC6, &SOR_PC7, &SOR_SLE});
    // SOR_DIS, SOR_VOL and SOR_ST2 are calculated, yet take the same pattern as the stored
    // quantities they come from.
    showAs(quantityPattern, {&SOR_STA, &SOR_BLO, &SOR_REQ, &SOR_HMO, &SOR_OBJ, &SOR_MAJ, &SOR_PUJ, &SOR_PBL, &SOR_DIS,
                             &SOR_VOL, &SOR_ST2});
}

Sklad::Sklad(db::Database& database) : Table(database, db::perShop("Skl")) {
    showAs(moneyPattern, {&SKL_SNC});
    showAs(quantityPattern, {&SKL_POC, &SKL_STA, &SKL_STP});
}

SkladPujc::SkladPujc(db::Database& database) : Table(database, db::perShop("Skp")) {}

Journal::Journal(db::Database& database, db::TableName name) : Table(database, name) {}

Denik::Denik(db::Database& database) : Journal(database, db::perShop("Den")) {
    DEN_RAD.setTitle("ID Kod");
    DEN_KDY.setTitle("Čas.");
}

// DEN_ZAS is retitled here because this journal's balance counts what is owned, lent pieces
// included, not what lies in the store.
DenikPujc::DenikPujc(db::Database& database) : Journal(database, db::perShop("Dep")) {
    DEN_ZAS.setTitle("Zás. účetní");
    showAs(moneyPattern, {&DEN_HPC, &DEN_HNC});
}

ZapujDen::ZapujDen(db::Database& database) : Table(database, db::perShop("ZAP")) {}
