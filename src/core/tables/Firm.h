#pragma once

#include "platform/db/Table.h"

/// The one row that describes the firm; documents print it in their heads and feet.
struct Vlastnik : db::Table {
    explicit Vlastnik(db::Database& database);

    db::Text VLA_KOD{this, "VLA_KOD", 6};
    db::Text VLA_ICO{this, "VLA_ICO", 8, "IČO firmy"};
    db::Text VLA_DIC{this, "VLA_DIC", 15, "DIČ firmy"};
    db::Text VLA_JED{this, "VLA_JED", 4, "Číslo skladu"}; // the own unit that this database belongs to
    db::Text VLA_FIR{this, "VLA_FIR", 35, "Název firmy"};
    db::Text VLA_KRA{this, "VLA_KRA", 15, "Zkác. název"};
    db::Text VLA_NAC{this, "VLA_NAC", 30, "Název střed."};
    db::Text VLA_ULI{this, "VLA_ULI", 30, "Sídlo firmy"};
    db::Text VLA_MES{this, "VLA_MES", 30, "Město"};
    db::Text VLA_PSC{this, "VLA_PSC", 6, "PSČ"};
    db::Text VLA_STA{this, "VLA_STA", 30};
    db::Text VLA_TEL{this, "VLA_TEL", 30, "Telefon"};
    db::Text VLA_FAX{this, "VLA_FAX", 30, "Fax"};
    db::Text VLA_EML{this, "VLA_EML", 30, "E Mail"};
    db::Text VLA_JME{this, "VLA_JME", 30, "Odpov.osoba"};
    db::Text VLA_MOB{this, "VLA_MOB", 30};
    db::Text VLA_UCE{this, "VLA_UCE", 20, "Číslo bankovního účtu"};
    db::Text VLA_BAN{this, "VLA_BAN", 20, "Název banky"};
    db::Text VLA_ZAP{this, "VLA_ZAP", 60, "Zápis do OR"};
    db::Date VLA_POC{this, "VLA_POC"}; // the day of the opening stock
    db::Text VLA_UNA{this, "VLA_UNA", 30,
                     "Název firmy"}; // UNA to UPS: the accounting office that confirms credit notes
    db::Text VLA_UUL{this, "VLA_UUL", 30, "Sídlo firmy"};
    db::Text VLA_UME{this, "VLA_UME", 30, "Město"};
    db::Text VLA_UPS{this, "VLA_UPS", 6, "PSČ"};
    db::Flag VLA_UMP{this, "VLA_UMP"};
    db::SmallInteger VLA_PR1{this, "VLA_PR1"}; // the main printer
    db::SmallInteger VLA_PR2{this, "VLA_PR2"}; // the receipt printer
    db::Text VLA_KOS{this, "VLA_KOS", 4, "Konst.sym.fakt"};
    db::Text VLA_IBA{this, "VLA_IBA", 35};
    db::Text VLA_VER{this, "VLA_VER", 4}; // the version of the database
    db::Text VLA_PRO{this, "VLA_PRO", 35, "Provozovna"};
    db::Text VLA_OGP{this, "VLA_OGP", 10, "Organizační prvek"};
};

/// The firm's own units: its shops and warehouses.
struct Prodejny : db::Table {
    explicit Prodejny(db::Database& database);

    db::Text ORG_KOD{this, "ORG_KOD", 4, "Kód "}; // of a local warehouse also the alias of its database
    db::Text ORG_NAC{this, "ORG_NAC", 30, "Název prodejny"};
    db::Text ORG_ULI{this, "ORG_ULI", 30, "Ulice"};
    db::Text ORG_MES{this, "ORG_MES", 30, "Město"};
    db::Text ORG_PSC{this, "ORG_PSC", 6, "Psč"};
    db::Text ORG_CEN{this, "ORG_CEN", 1, "Cen."};
    db::Number ORG_SLE{this, "ORG_SLE", "Skonto", "##0.00"};
    db::Text ORG_EML{this, "ORG_EML", 30};
    db::Text ORG_DNS{this, "ORG_DNS", 15}; // network address
    db::Text ORG_ALI{this, "ORG_ALI", 20, "Alias jména"};
    db::Flag ORG_LOK{this, "ORG_LOK", "Lokální"}; // local: the warehouse switch offers it
    db::Integer ORG_POR{this, "ORG_POR", "Poř. zobraz."};

    /// The list of the units titles `ORG_NAC` so, where the pickers of units show the field's own title.
    static constexpr auto nameTitleInList = "Název pobočky";

    db::Index KOD{this, "KOD", {ORG_KOD}, db::Unique};
    db::Index POR{this, "POR", {ORG_POR}};
};

/// Repair shops: where damaged pieces are sent.
struct Opravny : db::Table {
    explicit Opravny(db::Database& database);

    db::Text OPR_KOD{this, "OPR_KOD", 3, "Kod"};
    db::Text OPR_NAC{this, "OPR_NAC", 25, "Název opravny"};
    db::Text OPR_TYP{this, "OPR_TYP", 1, "Typ"}; // "1" a customer's branch (EXT, EXP), "2" an own unit (ORG)
    db::Text OPR_EXT{this, "OPR_EXT", 7, "Odběr."};
    db::Text OPR_EXP{this, "OPR_EXP", 3, "Pob."};
    db::Text OPR_ORG{this, "OPR_ORG", 4, "Vnitř.jed."};
    db::Flag OPR_SEL{this, "OPR_SEL", "Výb."};
    db::SmallInteger OPR_POR{this, "OPR_POR", "Poř."};

    db::Index KOD{this, "KOD", {OPR_KOD}, db::Unique};
    db::Index NAC{this, "NAC", {OPR_NAC}, db::CzechOrder};
};
