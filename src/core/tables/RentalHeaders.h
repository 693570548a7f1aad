#pragma once

#include "core/tables/DocumentHeader.h"

/// A document that lends pieces or takes them back. Its lines are the rows of ZapujDen that carry its number.
struct RentalHeader : CustomerHeader {
    db::Text HLA_SPZ{this, "HLA_SPZ", 20, "SPZ auta"};
    db::Text HLA_DRV{this, "HLA_DRV", 20, "Jméno řidiče"};
    db::Date HLA_DVS{this, "HLA_DVS", "Sk.dat.výd."}; // the day from or to which rent is counted
    db::Flag HLA_PRN{this, "HLA_PRN", "Přenos"};
    db::Flag HLA_TSK{this, "HLA_TSK", "Tisk."};
    db::Text HLA_DO3{this, "HLA_DO3", 10, "Zakázka"};
    db::Flag HLA_MAN{this, "HLA_MAN", "Účt.man."}; // handling is charged

    db::Index ODB{this, "ODB", {HLA_ODB, HLA_ODP}};
    db::Index DVS{this, "DVS", {HLA_DVS}};

protected:
    RentalHeader(db::Database& database, db::TableName name);
};

/// Rental contracts.
struct Pujcky : RentalHeader {
    explicit Pujcky(db::Database& database);
};

/// Rental returns. HLA_DO3 names the reservation of a return that blocked some of its pieces.
struct ZapVratky : RentalHeader {
    explicit ZapVratky(db::Database& database);
};
