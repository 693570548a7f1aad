#pragma once

#include "platform/db/Table.h"

/// Bulk cards: named sets of items that are lent together.
struct HroKar : db::Table {
    explicit HroKar(db::Database& database);

    db::AutoIncrement HKA_UID{this, "HKA_UID"};
    db::Text HKA_HKA{this, "HKA_HKA", 6, "Karta"};
    db::Text HKA_NAC{this, "HKA_NAC", 40, "Název položky"};

    db::Index HKA{this, "HKA", {HKA_HKA}, db::Unique};
    db::Index NAC{this, "NAC", {HKA_NAC}, db::CzechOrder};
};

/// The items of one set.
struct HroKarPol : db::Table {
    explicit HroKarPol(db::Database& database);

    db::Integer HKP_UID{this, "HKP_UID"}; // the HKA_UID of the bulk card
    db::Text HKP_HKA{this, "HKP_HKA", 6, "Hrom. karta"};
    db::Text HKP_KAV{this, "HKP_KAV", 6, "Skut. karta"};
    db::Text HKP_NAC{this, "HKP_NAC", 30, "Název položky"};
    db::Number HKP_KUS{this, "HKP_KUS", "Počet kusů"};

    db::Index HKA{this, "HKA", {HKP_HKA}};
};
