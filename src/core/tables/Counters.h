/*
 * Keeps the numbering of documents and codes in a single row, which is why the table has no index.
 * A new database fills the document series through pointers to these members, listed in
 * `documentSeries`, and gives each its own starting million as text. Ten characters leave room for
 * such numbers, the eight digits of 16000000 included.
 */
#pragma once

#include "platform/db/Table.h"

/// The one row of counters. Each holds the last number used; the texts hold it as decimal digits.
struct Ciselnik : db::Table {
    explicit Ciselnik(db::Database& database);

    db::Number CIS_DEN{this, "CIS_DEN", "Deník"};
    db::Number CIS_DEP{this, "CIS_DEP"};
    db::Number CIS_ZPD{this, "CIS_ZPD"};
    // A new database starts it at 1, because the repair account has already taken that number as
    // its EXT_CIS.
    db::Number CIS_ODB{this, "CIS_ODB", "Odběratelé"}; // customers and suppliers alike
    // Six characters, the width of the card codes in the document lines. A series start such as
    // 1000000 has seven digits and would not fit.
    db::Text CIS_SOR{this, "CIS_SOR", 6, "Sorftiment"};
    db::Text CIS_PRD{this, "CIS_PRD", 10, "Dodávky"};
    db::Text CIS_VRD{this, "CIS_VRD", 10};
    db::Text CIS_VYD{this, "CIS_VYD", 10, "Výdejky"};
    db::Text CIS_PRI{this, "CIS_PRI", 10, "Příjemky"};
    db::Text CIS_FAK{this, "CIS_FAK", 10};
    db::Text CIS_SML{this, "CIS_SML", 10};
    db::Text CIS_FIN{this, "CIS_FIN", 10};
    db::Text CIS_UCE{this, "CIS_UCE", 10, "Učtenky"};
    db::Text CIS_VCT{this, "CIS_VCT", 10, "Výčetky"};
    db::Text CIS_PRF{this, "CIS_PRF", 10};
    db::Text CIS_DOB{this, "CIS_DOB", 10}; // credit notes
    db::Text CIS_PRC{this, "CIS_PRC", 10, "Přecenění"};
    db::Text CIS_INV{this, "CIS_INV", 10, "Inventury"};
    db::Text CIS_OBJ{this, "CIS_OBJ", 10, "Objednávky"};
    db::Text CIS_PPD{this, "CIS_PPD", 10}; // deliveries
    db::Text CIS_VPU{this, "CIS_VPU", 10}; // issue slips
    db::Text CIS_PPU{this, "CIS_PPU", 10}; // receipts
    db::Text CIS_VRP{this, "CIS_VRP", 10}; // returns to suppliers
    db::Text CIS_PUJ{this, "CIS_PUJ", 10}; // rental contracts
    db::Text CIS_VRA{this, "CIS_VRA", 10}; // rental returns
    db::Text CIS_FAO{this, "CIS_FAO", 10, "Odprodej"};
    // Compared as text, "9999999" sorts after "10000000", so this series must not cross from seven
    // digits to eight.
    db::Text CIS_FAN{this, "CIS_FAN", 10, "Nájem"};
    db::Text CIS_POD{this, "CIS_POD", 10, "Podklady"};
    db::Text CIS_FAI{this, "CIS_FAI", 10, "Fakt inter."};
    db::Text CIS_ZVY{this, "CIS_ZVY", 10, "Zakázky  výdejky"};
    db::Text CIS_ZFA{this, "CIS_ZFA", 10, "Zakázky faktury"};
    db::Text CIS_ZFI{this, "CIS_ZFI", 10, "Zakázky fak. int."};
    db::Text CIS_PIN{this, "CIS_PIN", 10, "Brelinda inv."};
    db::Text CIS_PPR{this, "CIS_PPR", 10, "Brelinda přec."};
    db::Text CIS_FAL{this, "CIS_FAL", 10, "Faktury volné"};
    db::Text CIS_NAB{this, "CIS_NAB", 10, "Nabídky"};
    db::Text CIS_OBD{this, "CIS_OBD", 10, "Obj.dodav."};
    db::Integer CIS_KAL{this, "CIS_KAL"};
    db::SmallInteger CIS_USR{this, "CIS_USR"};
    db::SmallInteger CIS_DRH{this, "CIS_DRH"};
    db::SmallInteger CIS_SKU{this, "CIS_SKU"};
    db::SmallInteger CIS_PSK{this, "CIS_PSK"};
    db::SmallInteger CIS_VYR{this, "CIS_VYR"};
    db::SmallInteger CIS_ODT{this, "CIS_ODT"};
    // Damage protocols keep their lines in the same table, PujcBlokPol, and may carry an equal
    // number, so a reservation's lines are found by number and BLO_TYP together.
    db::Text CIS_PBL{this, "CIS_PBL", 10};         // reservations
    db::Date CIS_EXP{this, "CIS_EXP", "Expirace"}; // the day of the last sweep of expired reservations
    db::Text CIS_ISP{this, "CIS_ISP", 10, "Inv. Brelinda"};
    db::Text CIS_REP{this, "CIS_REP", 10, "Rekl.prot"};
    // Written as 0 in a new database, where no number has been used yet.
    db::SmallInteger CIS_OPR{this, "CIS_OPR"}; // repair shops
};
