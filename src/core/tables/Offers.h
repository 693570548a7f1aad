/*
 * Declares the tables behind an offer: the header, its lines and the names of its phases. NAP_DOK
 * and NFA_DO1 carry the header's NAH_DO1, and NAP_FAZ together with the offer number leads to the
 * phase's name in NFA_NAC. Fields and indexes are members built with their table, in order of
 * declaration, so an index has to stand below the fields it names.
 */
#pragma once

#include "platform/db/Table.h"

/// Offers.
struct NabHlav : db::Table {
    explicit NabHlav(db::Database& database);

    db::Date NAH_DAT{this, "NAH_DAT", "Datum"};
    db::Text NAH_DO1{this, "NAH_DO1", 10, "Doklad"};
    db::Text NAH_POP{this, "NAH_POP", 40, "Popis"};
    db::Number NAH_CUH{this, "NAH_CUH", "Částka"};
    db::Text NAH_ODB{this, "NAH_ODB", 7, "Kód. odb."};
    db::Text NAH_AD1{this, "NAH_AD1", 25, "Název"};
    db::Text NAH_AD2{this, "NAH_AD2", 25, "Pobočka"}; // holds the street
    db::Text NAH_AD3{this, "NAH_AD3", 25, "Ulice"};   // holds the town
    db::Text NAH_AD4{this, "NAH_AD4", 25, "Město"};
    db::Text NAH_PSC{this, "NAH_PSC", 6, "PSČ"};
    db::Text NAH_KDO{this, "NAH_KDO", 40, "Komu"};
    db::Date NAH_DVS{this, "NAH_DVS", "Vystaveno"};
    db::Date NAH_DPL{this, "NAH_DPL", "Platno do"};
    db::Text NAH_CEN{this, "NAH_CEN", 1, "Ceník nájem"};
    db::Number NAH_SLE{this, "NAH_SLE", "Sleva nájem"};
    db::Text NAH_CEP{this, "NAH_CEP", 1, "Ceník prod."};
    db::Number NAH_SLP{this, "NAH_SLP", "Sleva prodej"};

    db::Index DO1{this, "DO1", {NAH_DO1}, db::Unique};
    // Not unique, so two offers may share a description; the order is Czech, where "ch" follows
    // "h", not that of character codes.
    db::Index POP{this, "POP", {NAH_POP}, db::CzechOrder};
};

/// The lines of offers.
struct NabPol : db::Table {
    explicit NabPol(db::Database& database);

    db::Text NAP_DOK{this, "NAP_DOK", 10, "Doklad"};
    db::Text NAP_KAV{this, "NAP_KAV", 6, "Karta"};
    db::Text NAP_IND{this, "NAP_IND", 3, "Var."};
    db::Number NAP_PC1{this, "NAP_PC1", "PC/mj"}; // after the discount; for a day on a rent line
    db::Number NAP_DPH{this, "NAP_DPH", "DPH %"};
    db::Number NAP_KUS{this, "NAP_KUS", "Počet mj."};
    db::Number NAP_DNI{this, "NAP_DNI", "Počet dní"};
    db::Text NAP_SKL{this, "NAP_SKL", 1};
    db::Text NAP_NAC{this, "NAP_NAC", 30, "Název položky"};
    db::Number NAP_PLO{this, "NAP_PLO", "Plocha"};
    db::Number NAP_HMO{this, "NAP_HMO", "Váha/mj"};
    db::Number NAP_SLE{this, "NAP_SLE", "Sleva"};
    db::Flag NAP_PRD{this, "NAP_PRD", "Prod."}; // a sale line, not a rent line
    db::SmallInteger NAP_FAZ{this, "NAP_FAZ", "Fáze"};

    // Days count only on a rent line: 12.50 a day for 4 pieces over 10 days makes 500, while the
    // same numbers on a sale line make 50. A rent line with zero days comes to zero.
    db::Calculated NAP_PCC{this, "NAP_PCC", [this] { return NAP_PC1 * NAP_KUS * (NAP_PRD ? 1 : NAP_DNI.get()); },
                           "Celkem PC"};
    db::Calculated NAP_PLC{this, "NAP_PLC", [this] { return NAP_PLO * NAP_KUS; }, "Plocha cel."};
    db::Calculated NAP_HMC{this, "NAP_HMC", [this] { return NAP_HMO * NAP_KUS; }, "Hmotn. celk."};

    db::Index DO1{this, "DO1", {NAP_DOK}};
    // The largest quantity of a card comes first within its offer: lines of 5, 20 and 8 are read
    // as 20, 8, 5, so the first row found for a card holds its maximum.
    db::Index KAVMAX{this, "KAVMAX", {NAP_DOK, NAP_KAV, db::descending(NAP_KUS)}};
    // Keeps the lines of one phase together and sorts them by card within it.
    db::Index FAZ{this, "FAZ", {NAP_DOK, NAP_FAZ, NAP_KAV}};
};

/// The names of the phases of offers.
struct NabFazePopis : db::Table {
    explicit NabFazePopis(db::Database& database);

    db::AutoIncrement NFA_UID{this, "NFA_UID", "uid"};
    db::Text NFA_DO1{this, "NFA_DO1", 10, "Doklad"};
    db::SmallInteger NFA_FAZ{this, "NFA_FAZ", "Fáze"};
    db::Text NFA_NAC{this, "NFA_NAC", 60, "Popis"};

    db::Index DO1{this, "DO1", {NFA_DO1, NFA_FAZ}};
};
