/*
 * Holds customers and their branches, the defaults for a new customer, and suppliers. A branch
 * belongs to the customer whose EXT_KOD stands in its POS_HLA, and POS_KOD tells the branches of
 * one customer apart. Maska repeats some customer fields under the same names, so its row maps
 * onto a new customer's field by field. Suppliers stand apart, with codes of their own that no
 * customer field refers to.
 */
#pragma once

#include "platform/db/Table.h"

/// Customers.
struct Odberatele : db::Table {
    explicit Odberatele(db::Database& database);

    db::Text EXT_KOD{this, "EXT_KOD", 7, "ID Odb."};
    // A number here, while a branch's POS_KOD is text of three characters, so a branch number
    // above 999 has no room there.
    db::SmallInteger EXT_CIS{this, "EXT_CIS", "Čis."}; // the number of the last branch
    db::Text EXT_POB{this, "EXT_POB", 4, "Pob."};      // the shop that saved it last
    db::Text EXT_ICO{this, "EXT_ICO", 8, "IČO"};
    db::Text EXT_ALI{this, "EXT_ALI", 40, "Alias"};
    db::Text EXT_DIC{this, "EXT_DIC", 15, "DIČ"};
    // The name, street and town of a customer take 40 characters, but those of a branch take 30
    // and those of an offer 25, so a long value does not fit whole when it is copied there.
    db::Text EXT_NAC{this, "EXT_NAC", 40, "Název odběratele"};
    db::Text EXT_ULI{this, "EXT_ULI", 40, "Ulice"};
    db::Text EXT_MES{this, "EXT_MES", 40, "Město"};
    db::Text EXT_PSC{this, "EXT_PSC", 6, "PSČ"};
    db::Text EXT_UCE{this, "EXT_UCE", 40, "Účet"};
    db::Text EXT_BAN{this, "EXT_BAN", 40, "Banka"};
    db::Text EXT_TEL{this, "EXT_TEL", 40, "Telefon"};
    db::Text EXT_FAX{this, "EXT_FAX", 40, "Fax"};
    db::Text EXT_EML{this, "EXT_EML", 40, "E Mail"};
    db::Text EXT_MOB{this, "EXT_MOB", 40, "Mob.telef."};
    db::Text EXT_WWW{this, "EXT_WWW", 40, "stránka www"};
    db::Date EXT_POR{this, "EXT_POR", "Pořízeno"};
    db::Date EXT_AKT{this, "EXT_AKT", "Aktualizace"};
    db::Text EXT_VLA{this, "EXT_VLA", 2, "Ref."};
    db::Text EXT_POZ{this, "EXT_POZ", 255, "Poznámka"};
    db::Text EXT_TYP{this, "EXT_TYP", 3, "Typ"};
    db::Number EXT_SPL{this, "EXT_SPL", "Splatnost"};         // in days
    // The one-letter CEN_KOD of a row in Ceniky.
    db::Text EXT_CEN{this, "EXT_CEN", 1, "Ceník"};            // for sales
    db::Text EXT_TY1{this, "EXT_TY1", 3, "Typ odb."};         // customer type
    db::Text EXT_TY2{this, "EXT_TY2", 3, "Typ slev"};         // discount type
    db::Text EXT_FUH{this, "EXT_FUH", 1, "For.Úhr."};         // usual payment form
    db::Text EXT_FDO{this, "EXT_FDO", 1, "For.Dop."};         // usual transport form
    db::Text EXT_OLD{this, "EXT_OLD", 1, "Skryto"};           // "A" when no longer to be used, else "N"
    db::Text EXT_KO1{this, "EXT_KO1", 30, "Kontaktní osoba"}; // contact person
    db::Text EXT_KO2{this, "EXT_KO2", 30, "Další kontakt"};
    db::Number EXT_UVM{this, "EXT_UVM", "Úvěr rámec"}; // credit limit
    db::Number EXT_DLU{this, "EXT_DLU", "Dluh"};
    db::Number EXT_SLE{this, "EXT_SLE", "Sleva"}; // discount in percent
    db::Text EXT_KAL{this, "EXT_KAL", 1,
                     "Typ.Kal."}; // "A" discounts off the list price, "B" markups on the stock price
    db::Text EXT_STR{this, "EXT_STR", 4, "Středisko"}; // cost centre
    // The price list for rentals, kept apart from EXT_CEN; a branch can replace it with its own
    // POS_CEP.
    db::Text EXT_CEP{this, "EXT_CEP", 1, "Ceník pron."};

    db::Index KOD{this, "KOD", {EXT_KOD}, db::Unique};
    // Built from KOD, so it has to be declared after it: members are initialised in order of
    // declaration.
    db::Index DO1{this, "DO1", KOD};
    db::Index NAC{this, "NAC", {EXT_NAC}, db::CzechOrder};
    db::Index ALI{this, "ALI", {EXT_ALI}, db::CzechOrder};
    // Not unique, so several customers may carry the same number, or none at all.
    db::Index ICO{this, "ICO", {EXT_ICO}};
};

/// Customers' branches: the places that equipment is lent to. Fields named as a customer's mean the same.
struct OdbPob : db::Table {
    explicit OdbPob(db::Database& database);

    db::Text POS_HLA{this, "POS_HLA", 7, "ID Odb."};
    // The discount tables write "000" for the whole customer, so a branch with that code could not
    // be told from it there.
    db::Text POS_KOD{this, "POS_KOD", 3, "ID"};
    db::Text POS_FIR{this, "POS_FIR", 30, "Název distr. místa"};
    db::Text POS_ULI{this, "POS_ULI", 30, "Ulice"};
    db::Text POS_MES{this, "POS_MES", 30, "Město"};
    db::Text POS_PSC{this, "POS_PSC", 6, "PSČ"};
    db::Text POS_KO1{this, "POS_KO1", 30, "Kontaktní osoba"};
    db::Text POS_TE1{this, "POS_TE1", 30, "Telefon"};
    db::Text POS_FA1{this, "POS_FA1", 30, "Fax"};
    db::Text POS_EM1{this, "POS_EM1", 40, "E Mail"};
    db::Text POS_REF{this, "POS_REF", 2, "Ref."};
    db::Date POS_POC{this, "POS_POC", "Zadano"};
    db::Date POS_ZME{this, "POS_ZME", "Posl. změna"};
    db::Number POS_UVM{this, "POS_UVM", "Úvěr rámec"};
    db::Number POS_SPL{this, "POS_SPL", "Spl.fak."};
    db::Text POS_CEN{this, "POS_CEN", 1, "Cen."};
    // This and the next field share a title, so only the field names tell the customer type from
    // the discount type.
    db::Text POS_TY1{this, "POS_TY1", 3, "Skup."};
    db::Text POS_TY2{this, "POS_TY2", 3, "Skup."};
    db::Text POS_FUH{this, "POS_FUH", 1, "For.Úhr."};
    db::Text POS_FDO{this, "POS_FDO", 1, "For.Dop."};
    db::Text POS_OLD{this, "POS_OLD", 1, "Skryto"};
    db::Text POS_POB{this, "POS_POB", 4, "Pobočka"};
    db::Number POS_DLU{this, "POS_DLU"};
    db::Text POS_STR{this, "POS_STR", 4};
    // For a customer with "B", an empty value here means "B", while "C" here takes the place of it
    // for this branch alone.
    db::Text POS_CEP{this, "POS_CEP", 1, "Ceník pron."}; // when empty, the customer's applies
    db::Text POS_ZAK{this, "POS_ZAK", 15, "Čis stavby"}; // the number of the building site
    db::Text POS_PO1{this, "POS_PO1", 15, "Účet pronájmu"};
    db::Text POS_SML{this, "POS_SML", 15, "Smlouva"};
    db::Number POS_SLE{this, "POS_SLE", "Sleva"};
    db::Flag POS_INF{this, "POS_INF"}; // wants to hear of rentals by e-mail

    // Unique as a pair: two customers may both have a branch "001", but one customer cannot have
    // it twice. With the customer's code leading, all branches of a customer lie together and can
    // be read as one range.
    db::Index KOD{this, "KOD", {POS_HLA, POS_KOD}, db::Unique};
};

/// What a new customer starts with: the first row, if there is one.
struct Maska : db::Table {
    explicit Maska(db::Database& database);

    db::Text EXT_TY1{this, "EXT_TY1", 3};
    db::Text EXT_TY2{this, "EXT_TY2", 3};
    // A small integer here but a Number in customers and branches; whole days pass between them
    // unchanged.
    db::SmallInteger EXT_SPL{this, "EXT_SPL"};
    db::Text EXT_CEN{this, "EXT_CEN", 1};
    db::Number EXT_SLE{this, "EXT_SLE", "Sleva"};
    db::Text EXT_FUH{this, "EXT_FUH", 1};
    db::Text EXT_FDO{this, "EXT_FDO", 1};
    // Takes the same letters as the customer's field, so "A" here would start new customers off as
    // hidden.
    db::Text EXT_OLD{this, "EXT_OLD", 1};
    db::Number EXT_UVM{this, "EXT_UVM", "Úvěr rámec"};
    db::Text EXT_CEP{this, "EXT_CEP", 1};
};

/// Suppliers.
struct Dodavatele : db::Table {
    explicit Dodavatele(db::Database& database);

    db::Text DOD_KOD{this, "DOD_KOD", 6, "Uni.kód"};
    db::Text DOD_ICO{this, "DOD_ICO", 8, "IČO"};
    db::Text DOD_DIC{this, "DOD_DIC", 15, "DIČ"};
    db::Text DOD_JED{this, "DOD_JED", 4, "Prod."}; // the shop that entered it
    db::Text DOD_FIR{this, "DOD_FIR", 30, "Název firmy"};
    db::Text DOD_NAC{this, "DOD_NAC", 30, "Název oddělení"};
    db::Text DOD_ULI{this, "DOD_ULI", 30, "Ulice"};
    db::Text DOD_MES{this, "DOD_MES", 30, "Město"};
    db::Text DOD_PSC{this, "DOD_PSC", 6, "Psč"};
    db::Text DOD_STA{this, "DOD_STA", 30, "Stát"};
    db::Text DOD_TEL{this, "DOD_TEL", 30, "Telefon"};
    db::Text DOD_FAX{this, "DOD_FAX", 30, "Fax"};
    db::Text DOD_EML{this, "DOD_EML", 30, "E Mail"};
    db::Text DOD_JME{this, "DOD_JME", 30, "Kontaktní jméno"};
    db::Text DOD_MOB{this, "DOD_MOB", 30, "Mobilní telefon"};
    db::Text DOD_SKU{this, "DOD_SKU", 3, "Skup."};

    db::Index KOD{this, "KOD", {DOD_KOD}, db::Unique};
    // Sorts by the firm's name in DOD_FIR, although the index is called NAC; DOD_NAC holds the
    // department and has no index.
    db::Index NAC{this, "NAC", {DOD_FIR}, db::CzechOrder};
    // Not unique, so two departments of one firm can each have a row with the firm's number.
    db::Index ICO{this, "ICO", {DOD_ICO}};
};
