/*
 * Records price changes: a header for each repricing and a line for each variant with its old and
 * new prices. PRP_DO1 ties a line to the header's PRH_DO1. The change in stock value is kept
 * twice, for the shop stock in ZNC and ZPC and for the rental store in ZNP and ZPP. The header
 * holds the sum of each, so whatever adds, changes or removes a line has to bring the header's
 * sums into step.
 */
#pragma once

#include "core/tables/Patterns.h"
#include "platform/db/Table.h"

/// Repricing documents. The four changes are the sums of those of the lines.
struct PrecHlav : db::Table {
    explicit PrecHlav(db::Database& database);

    db::Date PRH_DAT{this, "PRH_DAT", "Datum"};
    db::Text PRH_KDY{this, "PRH_KDY", 5};
    db::Text PRH_DO1{this, "PRH_DO1", 10};
    db::Text PRH_DO2{this, "PRH_DO2", 10, "Cislo zdroje"};
    db::Text PRH_POB{this, "PRH_POB", 4, "Zdroj"};
    db::Text PRH_POP{this, "PRH_POP", 40, "Popis"};
    db::Number PRH_ZNC{this, "PRH_ZNC", "Změna NC", moneyPattern};
    db::Number PRH_ZPC{this, "PRH_ZPC", "Změna PC", moneyPattern};
    db::Text PRH_EDT{this, "PRH_EDT", 1};
    db::Text PRH_PRN{this, "PRH_PRN", 1};
    db::Text PRH_REF{this, "PRH_REF", 2};
    // Has the same title as the shop's PRH_ZPC but belongs to the rental store; the same goes for
    // PRH_ZNP and PRH_ZNC.
    db::Number PRH_ZPP{this, "PRH_ZPP", "Změna PC", moneyPattern};
    db::Number PRH_ZNP{this, "PRH_ZNP", "Změna NC", moneyPattern};

    db::Index DO1{this, "DO1", {PRH_DO1}, db::Unique};
};

/// The old and new prices of one variant in one repricing.
struct PrecPol : db::Table {
    explicit PrecPol(db::Database& database);

    db::Text PRP_DO1{this, "PRP_DO1", 10, "Doklad"}; // "0000000000" for the opening prices of a new card
    db::Text PRP_KAV{this, "PRP_KAV", 6, "Karta"};
    db::Text PRP_IND{this, "PRP_IND", 3, "Var."};
    db::Text PRP_NAC{this, "PRP_NAC", 40, "Název"};
    db::Text PRP_OPE{this, "PRP_OPE", 3, "Ope"};
    db::Number PRP_RAD{this, "PRP_RAD", "Řad.den."};
    db::Number PRP_KUS{this, "PRP_KUS", "Zasoba"}; // the shop stock, whose value changed by ZNC and ZPC
    db::Number PRP_STP{this, "PRP_STP", "Zasoba"}; // the rental store's stock, whose value changed by ZNP and ZPP
    // With 10 pieces in PRP_KUS and 4 in PRP_STP, an NC that rises from 100 to 110 gives a change
    // of 100 here and 40 in PRP_ZNP.
    db::Number PRP_ZNC{this, "PRP_ZNC", "Změna NC", moneyPattern};
    db::Number PRP_ZPC{this, "PRP_ZPC", "Změna PC", moneyPattern};
    db::Number PRP_DPH{this, "PRP_DPH", "DPH %"};
    // PS is the old and PC the new price of the same number, so PRP_PS3 pairs with PRP_PC3. Pairs
    // 6 and 7 stand further down, which matters to code that walks the fields in order.
    db::Number PRP_PS1{this, "PRP_PS1", "Stará PC1", moneyPattern};
    db::Number PRP_PS2{this, "PRP_PS2", "Stará PC2", moneyPattern};
    db::Number PRP_PS3{this, "PRP_PS3", "Stará PC3", moneyPattern};
    db::Number PRP_PS4{this, "PRP_PS4", "Stará PC4", moneyPattern};
    db::Number PRP_PS5{this, "PRP_PS5", "Stará PC5", moneyPattern};
    db::Number PRP_PC1{this, "PRP_PC1", "Nová PC1", moneyPattern};
    db::Number PRP_PC2{this, "PRP_PC2", "Nová PC2", moneyPattern};
    db::Number PRP_PC3{this, "PRP_PC3", "Nová PC3", moneyPattern};
    db::Number PRP_PC4{this, "PRP_PC4", "Nová PC4", moneyPattern};
    db::Number PRP_PC5{this, "PRP_PC5", "Nová PC5", moneyPattern};
    db::Text PRP_REF{this, "PRP_REF", 2, "Ref."};
    db::Date PRP_DAT{this, "PRP_DAT", "Datum"};
    db::Text PRP_KDY{this, "PRP_KDY", 5, "Čas"};
    db::Text PRP_PRN{this, "PRP_PRN", 1, "Přenos"};
    db::Text PRP_EDT{this, "PRP_EDT", 1};
    db::Number PRP_ZNP{this, "PRP_ZNP", "Změna NC", moneyPattern};
    db::Number PRP_ZPP{this, "PRP_ZPP", "Změna PC", moneyPattern};
    db::Number PRP_PS6{this, "PRP_PS6", "Stará PC6", moneyPattern};
    db::Number PRP_PS7{this, "PRP_PS7", "Stará PC7", moneyPattern};
    db::Number PRP_PC6{this, "PRP_PC6", "Nová PC6", moneyPattern};
    db::Number PRP_PC7{this, "PRP_PC7", "Nová PC7", moneyPattern};
    // NC has a single old and new value, unlike the seven pairs of PC.
    db::Number PRP_NS1{this, "PRP_NS1", "Stará NC", moneyPattern};
    db::Number PRP_NC1{this, "PRP_NC1", "Nová NC", moneyPattern};

    db::Index DO1{this, "DO1", {PRP_DO1}};
    // Lists the repricings of one variant by document number. The opening prices, under ten zeros,
    // sort before any other number made of digits, so a variant's history begins with them.
    db::Index KAV{this, "KAV", {PRP_KAV, PRP_IND, PRP_DO1}};
};
