#pragma once

#include "core/tables/Patterns.h"
#include "platform/db/Table.h"

/// The lines of the one document that is being edited, printed or totalled, in the order in which they were added.
struct DocumentLines : db::Table {
    DocumentLines();

    db::Number DOK_PC1{this, "DOK_PC1", "PC / kus", moneyPattern};
    db::Number DOK_NC1{this, "DOK_NC1", "SC / kus", moneyPattern};
    db::Number DOK_KUS{this, "DOK_KUS", "Kusy"};
    db::Number DOK_PCC{this, "DOK_PCC", "PC Celkem", moneyPattern}; // with or without VAT, by the price mode
    db::Number DOK_PCS{this, "DOK_PCS", "Cen. cena",
                       moneyPattern}; // PCS, RAB, SLP and POM split PCC into the list price and the discounts
    db::Number DOK_RAB{this, "DOK_RAB", "Sle.Obch.", moneyPattern};
    db::Number DOK_SLP{this, "DOK_SLP", "Sleva Mn.", moneyPattern};
    db::Number DOK_DAN{this, "DOK_DAN", "DPH"}; // the rate
    db::Number DOK_DPH{this, "DOK_DPH", "Hod. DPH", moneyPattern};
    db::Number DOK_NCC{this, "DOK_NCC", "SC Celkem", moneyPattern};
    db::Text DOK_SKU{this, "DOK_SKU", 3, "Skup."};
    db::Number DOK_POM{this, "DOK_POM", "Sleva Spc.", moneyPattern};
    db::Text DOK_KAV{this, "DOK_KAV", 6, "Karta"};
    db::Text DOK_IND{this, "DOK_IND", 3, "Var."};
    db::Text DOK_NAZ{this, "DOK_NAZ", 40, "Název položky"};
    db::Text DOK_VAP{this, "DOK_VAP", 1, "V.P."};
    db::CalculatedText DOK_PRV{this, "DOK_PRV", 1, [] { return QString(); }};
    db::Text DOK_CIS{this, "DOK_CIS", 10, "Číslo dokladu"};
    db::Number DOK_RAP{this, "DOK_RAP", "Sl.obch.%", moneyPattern};
    db::Text DOK_ODB{this, "DOK_ODB", 7, "Kod odb."};
    db::Text DOK_ODP{this, "DOK_ODP", 3, "Pob."};
    db::Text DOK_ODN{this, "DOK_ODN", 40, "Název odběratele"};
    db::Flag DOK_BLO{this, "DOK_BLO", "Blok."}; // the returned pieces are kept from being lent again
};
