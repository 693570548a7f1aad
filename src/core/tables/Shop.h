#pragma once

#include "core/tables/Invoices.h"
#include "core/tables/Patterns.h"
#include "core/tables/Stocktaking.h"
#include "platform/db/Table.h"

// The tables of selling over the counter. No window adds rows to them, but reports, exports and repairs read them.

/// Invoices of the shop.
struct Faktury : ShopInvoiceHeader {
    explicit Faktury(db::Database& database);

    db::Flag HLA_PRN{this, "HLA_PRN", "Přen."};
};

/// An invoice for the work of one period on a job.
struct JobInvoiceHeader : ShopInvoiceHeader {
    db::Date HLA_ODD{this, "HLA_ODD", "Poč. období"};
    db::Date HLA_DOD{this, "HLA_DOD", "Kon. období"};
    db::Flag HLA_PRN{this, "HLA_PRN", "Přen."};

protected:
    JobInvoiceHeader(db::Database& database, db::TableName name);
};

/// Job invoices to outside customers.
struct FakZakazky : JobInvoiceHeader {
    explicit FakZakazky(db::Database& database);
};

/// Job invoices to the firm's own units.
struct FakZakInt : JobInvoiceHeader {
    explicit FakZakInt(db::Database& database);
};

/// Cash receipts.
struct Uctenky : db::Table {
    explicit Uctenky(db::Database& database);

    db::DateTime HLA_DAT{this, "HLA_DAT", "Datum"};
    db::Text HLA_DO1{this, "HLA_DO1", 10, "Účtenka"};
    db::Text HLA_DO2{this, "HLA_DO2", 10, "Výčetka"};
    db::Text HLA_DO3{this, "HLA_DO3", 10};
    db::Number HLA_CUH{this, "HLA_CUH", "Celkem", moneyPattern};
    db::Number HLA_FHV{this, "HLA_FHV", "Hal.vyr.", moneyPattern};
    db::Number HLA_PCA{this, "HLA_PCA", "Cel.Cen.", moneyPattern};
    db::Number HLA_NCA{this, "HLA_NCA", "Cel.Skl.", moneyPattern};
    db::Date HLA_DVS{this, "HLA_DVS", "Vyskladněno"};
    db::Date HLA_DZP{this, "HLA_DZP", "Dat.zdaň.plň."};
    db::Date HLA_DSP{this, "HLA_DSP", "Splatno dne"};
    db::Text HLA_FUH{this, "HLA_FUH", 1, "For.Uhr."};
    db::Text HLA_FDO{this, "HLA_FDO", 1, "For.Dop."};
    db::Number HLA_Z00{this, "HLA_Z00", "Daň.zákl.0", moneyPattern};
    db::Number HLA_Z05{this, "HLA_Z05", "Daň.zákl.10", moneyPattern};
    db::Number HLA_Z22{this, "HLA_Z22", "Daň.zákl.20", moneyPattern};
    db::Number HLA_D05{this, "HLA_D05", "Daň.10%", moneyPattern};
    db::Number HLA_D22{this, "HLA_D22", "Daň.20%", moneyPattern};
    db::Flag HLA_PLA{this, "HLA_PLA", "Plac."};
    db::Flag HLA_EDT{this, "HLA_EDT", "Edit."};
    db::Flag HLA_PRN{this, "HLA_PRN", "Přen."};
    db::Text HLA_REF{this, "HLA_REF", 2, "Ref."};
    db::Text HLA_CEN{this, "HLA_CEN", 1, "Cen."};
    db::Number HLA_SLE{this, "HLA_SLE", "Sleva", moneyPattern};
    db::Flag HLA_TSK{this, "HLA_TSK", "Tisk"};
    db::Number HLA_VLO{this, "HLA_VLO", "Do pokl.vl.", moneyPattern};
};

/// The stocktakings of the shop.
struct InveHlav : StocktakingHeader {
    explicit InveHlav(db::Database& database);
};

struct InvePol : StocktakingLine {
    explicit InvePol(db::Database& database);

    db::Calculated IPO_DIK{this, "IPO_DIK", [this] { return IPO_SKL - IPO_STA; }, "Dif. kusy"};
    db::Calculated IPO_DIP{this, "IPO_DIP", [this] { return IPO_DIK * IPO_PC1; }, "Dif.PC", moneyPattern};
};

struct InveSkl : StocktakingVariant {
    explicit InveSkl(db::Database& database);
};

/// Pieces of the shop stock promised to a customer.
struct OrderedLine : db::Table {
    db::Text BLO_DOK{this, "BLO_DOK", 10, "Doklad"};
    db::Text BLO_KAV{this, "BLO_KAV", 6, "Karta"};
    db::Text BLO_IND{this, "BLO_IND", 3, "Var."};
    db::Number BLO_PC1{this, "BLO_PC1"};
    db::Number BLO_KUS{this, "BLO_KUS", "Kusy"};

    db::Calculated BLO_PCC{this, "BLO_PCC", [this] { return BLO_PC1 * BLO_KUS; }, "Celkem PC"};

    db::Index DO1{this, "DO1", {BLO_DOK, BLO_KAV}};

protected:
    OrderedLine(db::Database& database, db::TableName name);
};

/// The lines of orders.
struct ObjPol : OrderedLine {
    explicit ObjPol(db::Database& database);
};

/// The lines of the shop's reservations.
struct BlokacePolozky : OrderedLine {
    explicit BlokacePolozky(db::Database& database);
};

/// The lines of a calculation that a delivery is based on.
struct PodklPol : db::Table {
    explicit PodklPol(db::Database& database);

    db::Number POP_KUS{this, "POP_KUS"};
    db::Number POP_NCS{this, "POP_NCS"}; // stock price
    db::Number POP_CKU{this, "POP_CKU"}; // the quantity in the supplier's units
    db::Number POP_CNC{this, "POP_CNC"}; // the price of one, in the supplier's currency

    db::Calculated POP_CCC{this, "POP_CCC", [this] { return POP_CKU * POP_CNC; }, "Celkem CM"};
    db::Calculated POP_NCC{this, "POP_NCC", [this] { return POP_NCS * POP_KUS; }, "Celkem KČ"};
};

/// The cash book.
struct Pokladna : db::Table {
    explicit Pokladna(db::Database& database);

    db::Number PLA_HOD{this, "PLA_HOD"}; // positive in, negative out

    db::Calculated PLA_PRI{this, "PLA_PRI", [this] { return qMax(0.0, PLA_HOD.get()); }, "Příjmy"};
    db::Calculated PLA_VYD{this, "PLA_VYD", [this] { return PLA_HOD < 0 ? -PLA_HOD : 0; }, "Výdeje"};
};
