#pragma once

#include "core/tables/Patterns.h"
#include "platform/db/Table.h"

/// The price lists "A" to "G"; the prices themselves are on the item cards.
struct Ceniky : db::Table {
    explicit Ceniky(db::Database& database);

    db::Text CEN_KOD{this, "CEN_KOD", 1, "Cen."};
    db::Text CEN_NAC{this, "CEN_NAC", 25, "Název ceníku"};
    db::Flag CEN_DPH{this, "CEN_DPH", "Je DPH"}; // its prices include VAT
    db::SmallInteger CEN_REF{this, "CEN_REF", "Ref."};
    db::Flag CEN_FAK{this, "CEN_FAK", "Pro fakturaci"};
    db::Flag CEN_UCE{this, "CEN_UCE", "Pro uctenky"};
    db::Flag CEN_NAJ{this, "CEN_NAJ", "Pro Pronajem"};

    db::CalculatedText typCeniku{this, "typCeniku", 12,
                                 [this] { return QString(CEN_DPH ? "Ceny s DPH" : "Ceny bez DPH"); }, "Typ ceníku"};

    db::Index KEY{this, "KEY", {CEN_KOD}, db::Unique};
};

/// Discounts on one item card, for a branch or, under branch "000", for the whole customer.
struct SlevaKarta : db::Table {
    explicit SlevaKarta(db::Database& database);

    db::Text SLK_ODB{this, "SLK_ODB", 7, "Odběratel"};
    db::Text SLK_KAV{this, "SLK_KAV", 6, "Karta"};
    db::Text SLK_NAC{this, "SLK_NAC", 30, "Název položky"};
    db::Number SLK_SLE{this, "SLK_SLE", "Sleva %", moneyPattern};
    db::Text SLK_CEN{this, "SLK_CEN", 1, "Ceník"};
    db::Date SLK_ODD{this, "SLK_ODD", "Platno od."};
    db::Text SLK_ODP{this, "SLK_ODP", 3, "Pob."};

    db::Index KOD{this, "KOD", {SLK_ODB, SLK_ODP, SLK_KAV, SLK_CEN}};
};

/// Discounts on a group of items, likewise.
struct SlevaSkupina : db::Table {
    explicit SlevaSkupina(db::Database& database);

    db::Text SLS_ODB{this, "SLS_ODB", 7, "Odběratel"};
    db::Text SLS_SKU{this, "SLS_SKU", 3, "Skup."};
    db::Text SLS_CEN{this, "SLS_CEN", 1, "Ceník"};
    db::Text SLS_NAC{this, "SLS_NAC", 30, "Název skupiny"};
    db::Number SLS_SLE{this, "SLS_SLE", "Sleva %", moneyPattern};
    db::Date SLS_ODD{this, "SLS_ODD", "Platno od"};
    db::Text SLS_ODP{this, "SLS_ODP", 3, "Pob."};

    db::Index KOD{this, "KOD", {SLS_ODB, SLS_ODP, SLS_SKU, SLS_CEN}};
};
