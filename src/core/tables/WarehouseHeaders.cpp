/*
 * Names the rental store's warehouse documents and titles their columns. Constructors run from the
 * base down, so each level can replace a title set above it: WarehouseHeader sets what is common,
 * the transfer and supplier headers refine it, and the concrete tables have the last word.
 */
#include "core/tables/WarehouseHeaders.h"

WarehouseHeader::WarehouseHeader(db::Database& database, db::TableName name) : PartnerHeader(database, name) {
    HLA_DO1.setTitle("Příjemka");
}

TransferHeader::TransferHeader(db::Database& database, db::TableName name) : WarehouseHeader(database, name) {
    HLA_DO2.setTitle("Výdejka");
    HLA_DO3.setTitle("Objednávka");
}

VydejkyPujc::VydejkyPujc(db::Database& database) : TransferHeader(database, db::perShop("Vpu")) {
    HLA_DVY.setTitle("Vydej dne");
    HLA_ORG.setTitle("Jedn.");
    HLA_NAC.setTitle("Název jine jednotky");
}

// Shares its columns with VydejkyPujc; HLA_DVY is the day of receipt here and the day of issue
// there.
PrijemkyPujc::PrijemkyPujc(db::Database& database) : TransferHeader(database, db::perShop("Ppu")) {
    HLA_DVY.setTitle("Přijato dne");
    HLA_ORG.setTitle("Jednotka");
    HLA_NAC.setTitle("Název jednotky");
}

SupplierHeader::SupplierHeader(db::Database& database, db::TableName name) : WarehouseHeader(database, name) {
    HLA_DO3.setTitle("Pom. Doklad");
    HLA_NAC.setTitle("Název dodavatele");
    HLA_NCA.setTitle("Celkem v NC");
    HLA_PCA.setTitle("Celkem v PC");
}

DodavkyPujc::DodavkyPujc(db::Database& database) : SupplierHeader(database, db::perShop("Ppd")) {
    HLA_DO2.setTitle("Cizí doklad");
    HLA_DDO.setTitle("Dodáno dne");
}

VratkyPujc::VratkyPujc(db::Database& database) : SupplierHeader(database, db::perShop("Vrp")) {
    // Replaces the "Příjemka" that WarehouseHeader has just set, since this document is a return.
    HLA_DO1.setTitle("Vratka");
    HLA_DO2.setTitle("Dodávka");
    HLA_DDO.setTitle("Vráceno dne");
}
