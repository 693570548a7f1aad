/*
 * Describes the code lists as tables in which a short text code identifies a row and a name
 * explains it. Each field and index is tied to its table by the `this` it is given. Members are
 * constructed in the order of their declaration, so an index has to stay below the fields it
 * names. A code is unique within its own list, not across the lists, and TypVydeje alone widens
 * its key by a second field.
 */
#pragma once

#include "core/tables/Patterns.h"
#include "platform/db/Table.h"

/// Kinds of items.
struct SortiDruh : db::Table {
    explicit SortiDruh(db::Database& database);

    db::Text SDR_SKU{this, "SDR_SKU", 3, "Druh"};
    db::Text SDR_NAC{this, "SDR_NAC", 30, "Název druhu"};
    // No index covers the position, so two kinds may share one; only the code tells rows apart.
    db::SmallInteger SDR_POR{this, "SDR_POR", "Řaz."};

    db::Index KEY{this, "KEY", {SDR_SKU}, db::Unique};
};

/// Groups of items.
struct SortiSkup : db::Table {
    explicit SortiSkup(db::Database& database);

    db::Text SSK_SKU{this, "SSK_SKU", 3, "Skup."};
    db::Text SSK_NAC{this, "SSK_NAC", 30, "Název skupiny"};
    db::SmallInteger SSK_POR{this, "SSK_POR"};
    // A percentage in spite of its moneyPattern, which the next field uses for an amount.
    db::Number SSK_PRO{this, "SSK_PRO", "Provize  %", moneyPattern};
    db::Number SSK_CMN{this, "SSK_CMN", "Cena man.", moneyPattern}; // handling of a kilogram, without VAT

    db::Index KEY{this, "KEY", {SSK_SKU}, db::Unique};
};

/// Subgroups of items.
struct SortiPodSkp : db::Table {
    explicit SortiPodSkp(db::Database& database);

    db::Text SPK_SKU{this, "SPK_SKU", 3, "Pod.Skp."};
    db::Text SPK_NAC{this, "SPK_NAC", 30, "Název  podskupiny"};
    db::SmallInteger SPK_POR{this, "SPK_POR", "Řaz."};

    db::Index KEY{this, "KEY", {SPK_SKU}, db::Unique};
};

/// Producers.
struct SortiVyrobce : db::Table {
    explicit SortiVyrobce(db::Database& database);

    db::Text SVR_CIS{this, "SVR_CIS", 3, "Kód"};
    db::Text SVR_NAC{this, "SVR_NAC", 30, "Název výrobce"};
    db::SmallInteger SVR_POR{this, "SVR_POR", "Poř."};

    db::Index KEY{this, "KEY", {SVR_CIS}, db::Unique};
};

/// Units of measure.
struct MjeJed : db::Table {
    explicit MjeJed(db::Database& database);

    // As wide as FAP_MJE in the lines of general invoices. Widened here alone, it would admit
    // codes that those lines have no room for.
    db::Text MJE_TYP{this, "MJE_TYP", 2, "Zrk."};
    db::Text MJE_NAC{this, "MJE_NAC", 25, "Název měrné jednotky"};

    db::Index KEY{this, "KEY", {MJE_TYP}, db::Unique};
};

/// Payment forms; "1" is cash.
struct FormaUhrady : db::Table {
    explicit FormaUhrady(db::Database& database);

    // One character, like HLA_FUH of the invoices, so the two widths have to change together.
    db::Text FUH_FUH{this, "FUH_FUH", 1, "Kod"};
    db::Text FUH_NAC{this, "FUH_NAC", 30, "Název položky"};
    db::Text FUH_UCT{this, "FUH_UCT", 1, "Z.Uct."};
    db::Text FUH_FAK{this, "FUH_FAK", 1, "Zobr.Fakt"};
    db::Flag FUH_UVK{this, "FUH_UVK", "Kontrola UVR"};

    db::Index KEY{this, "KEY", {FUH_FUH}, db::Unique};
};

/// Transport forms.
struct FormaDopravy : db::Table {
    explicit FormaDopravy(db::Database& database);

    // Has the width of HLA_FDO in the invoices, and the two have to stay equal.
    db::Text FDO_FDO{this, "FDO_FDO", 1, "Kod"};
    db::Text FDO_NAC{this, "FDO_NAC", 30, "Název položky"};

    db::Index KEY{this, "KEY", {FDO_FDO}, db::Unique};
};

/// Types of customers.
struct TypOdberatele : db::Table {
    explicit TypOdberatele(db::Database& database);

    db::Text ESK_SKU{this, "ESK_SKU", 3, "Typ"};
    db::Text ESK_NAC{this, "ESK_NAC", 30, "Popis typu"};
    db::SmallInteger ESK_POR{this, "ESK_POR"};

    db::Index KEY{this, "KEY", {ESK_SKU}, db::Unique};
};

/// Types of customers for quantity discounts.
struct TypSlevOdb : db::Table {
    explicit TypSlevOdb(db::Database& database);

    // The same code may also stand in TypOdberatele with another meaning, since each list checks
    // only its own.
    db::Text ESL_TYP{this, "ESL_TYP", 3, "Typ"};
    db::Text ESL_NAC{this, "ESL_NAC", 30, "Popis typu"};
    db::SmallInteger ESL_POR{this, "ESL_POR"};

    db::Index KEY{this, "KEY", {ESL_TYP}, db::Unique};
};

/// Types of issue slips and receipts.
struct TypVydeje : db::Table {
    explicit TypVydeje(db::Database& database);

    // The values of TYP_SEL.
    static constexpr auto ofIssueSlips = "0";
    // A text, not a number, because TYP_SEL is a text field and takes part in the key.
    static constexpr auto ofReceipts = "1";

    db::Text TYP_TYP{this, "TYP_TYP", 3, "Typ"};
    db::Text TYP_NAC{this, "TYP_NAC", 25, "Popis výdeje"};
    db::Text TYP_SEL{this, "TYP_SEL", 1};

    // The pair is unique, not the code: "1" may stand once with TYP_SEL "0" and once with "1". A
    // search by TYP_TYP alone can therefore find two rows.
    db::Index KEY{this, "KEY", {TYP_TYP, TYP_SEL}, db::Unique};
};

/// Types of stocktaking.
struct InveTyp : db::Table {
    explicit InveTyp(db::Database& database);

    db::Text INT_CIS{this, "INT_CIS", 3, "Kod"};
    db::Text INT_NAC{this, "INT_NAC", 30, "Popis typu"};

    db::Index KEY{this, "KEY", {INT_CIS}, db::Unique};
};

/// Types of payments.
struct TypPlatby : db::Table {
    explicit TypPlatby(db::Database& database);

    db::Text BPT_KOD{this, "BPT_KOD", 3, "Kód"};
    db::Text BPT_NAC{this, "BPT_NAC", 30, "Popis"};

    // Refuses a second row with the same code, while names may repeat.
    db::Index KEY{this, "KEY", {BPT_KOD}, db::Unique};
};
