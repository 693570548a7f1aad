#pragma once

#include "core/tables/DocumentHeader.h"
#include "core/tables/Patterns.h"

/// A document that changes what the rental store owns. Its lines are the rows of DenikPujc that carry its number.
struct WarehouseHeader : PartnerHeader {
    db::Text HLA_TYP{this, "HLA_TYP", 3, "Typ"};
    db::Text HLA_DO3{this, "HLA_DO3", 10};
    db::Number HLA_NCA{this, "HLA_NCA", "Celkem NC", moneyPattern};
    db::Number HLA_PCA{this, "HLA_PCA", "Celkem PC", moneyPattern};

    db::Index DAT{this, "DAT", {HLA_DAT}};

protected:
    WarehouseHeader(db::Database& database, db::TableName name);
};

/// A movement between two of the firm's own units.
struct TransferHeader : WarehouseHeader {
    db::Date HLA_DVY{this, "HLA_DVY"};    // the day of issue or receipt
    db::Text HLA_ORG{this, "HLA_ORG", 4}; // the other unit

protected:
    TransferHeader(db::Database& database, db::TableName name);
};

/// Issue slips.
struct VydejkyPujc : TransferHeader {
    explicit VydejkyPujc(db::Database& database);

    db::Index ORG{this, "ORG", {HLA_ORG}};
};

/// Receipts.
struct PrijemkyPujc : TransferHeader {
    explicit PrijemkyPujc(db::Database& database);
};

/// A movement from or to a supplier.
struct SupplierHeader : WarehouseHeader {
    db::Date HLA_DDO{this, "HLA_DDO"}; // the day of delivery or return
    db::Text HLA_ODB{this, "HLA_ODB", 6, "kód dodavatele"};

protected:
    SupplierHeader(db::Database& database, db::TableName name);
};

/// Deliveries.
struct DodavkyPujc : SupplierHeader {
    explicit DodavkyPujc(db::Database& database);

    db::Number HLA_FAC{this, "HLA_FAC", "Cel.Hod.", moneyPattern}; // the total of the supplier's invoice
};

/// Returns to suppliers.
struct VratkyPujc : SupplierHeader {
    explicit VratkyPujc(db::Database& database);
};
