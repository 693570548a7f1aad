#pragma once

#include "platform/db/Table.h"

/// Users. Nothing here is unique: the login takes the first row with the name.
struct Uzivatele : db::Table {
    explicit Uzivatele(db::Database& database);

    db::Text USR_KOD{this, "USR_KOD", 3, "Kód"};
    db::Text USR_LNA{this, "USR_LNA", 10, "Přihl.jméno"};
    db::Text USR_PSW{this, "USR_PSW", db::Text::unlimited, "Heslo"}; // salt and hash
    db::Text USR_INI{this, "USR_INI", 2, "Inic."};                   // stamped on documents and journal rows
    db::Text USR_GRP{this, "USR_GRP", 3, "Skup."};
    db::Text USR_NAC{this, "USR_NAC", 20, "Příjmení, jméno,tit."};
    db::Text USR_TEL{this, "USR_TEL", 40, "Telefon"};
    db::Text USR_EML{this, "USR_EML", 40, "E mail"};
};

/// Groups of users.
struct UzivSkup : db::Table {
    explicit UzivSkup(db::Database& database);

    db::Text UGR_KOD{this, "UGR_KOD", 3, "Kód"};
    db::Text UGR_NAC{this, "UGR_NAC", 30, "Název uživ. skup."};

    db::Index KEY{this, "KEY", {UGR_KOD}, db::Unique};
};

/// The rights that there are.
struct UziPopPrav : db::Table {
    explicit UziPopPrav(db::Database& database);

    db::Text URT_KOD{this, "URT_KOD", 3, "Kód"};
    db::Text URT_NAC{this, "URT_NAC", 40, "Popis oprávnění"};
    db::Text URT_GRP{this, "URT_GRP", 3, "Skp."};

    db::Index KEY{this, "KEY", {URT_KOD}, db::Unique};
};

/// Rights granted or denied. A user's own row overrides the group's.
struct UziPrava : db::Table {
    explicit UziPrava(db::Database& database);

    db::Text URS_KOD{this, "URS_KOD", 3};      // a user or a group
    db::Text URS_URT{this, "URS_URT", 3};      // the right
    db::SmallInteger URS_URS{this, "URS_URS"}; // above 0 grants

    db::Index URT{this, "URT", {URS_URT, URS_KOD}, db::Unique};
};
