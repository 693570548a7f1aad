#pragma once

#include "core/tables/CodeLists.h"
#include "core/tables/Patterns.h"
#include "platform/db/Table.h"
#include "platform/db/Walk.h"

/// Payments of documents.
struct Vypisy : db::Table {
    explicit Vypisy(db::Database& database);

    db::Text VYP_DO1{this, "VYP_DO1", 10, "Doklad"}; // the document paid
    db::Date VYP_DAT{this, "VYP_DAT", "Zápis"};
    db::Text VYP_DO2{this, "VYP_DO2", 10, "Bav.Vyp."}; // the bank statement or receipt
    db::Date VYP_DVS{this, "VYP_DVS", "Vystaven"};     // and its date
    db::Text VYP_TYP{this, "VYP_TYP", 3, "Typ"};
    db::Number VYP_HOD{this, "VYP_HOD", "Hodnota", moneyPattern};
    db::Flag VYP_PRN{this, "VYP_PRN", "Prn."};

    db::Index DO1{this, "DO1", {VYP_DO1}};
    db::Index DAT{this, "DAT", {VYP_DAT}};
};

/// Sums by payment form, in memory.
struct PaymentSums : db::Table {
    explicit PaymentSums(db::Database& database);

    db::Text FUS_KOD{this, "FUS_KOD", 1, "Kod"};
    db::Number FUS_HOD{this, "FUS_HOD", "Částka v Kč", moneyPattern};
    db::CalculatedText FUS_NAC{this, "FUS_NAC", 30, db::lookup(FUS_KOD, &FormaUhrady::KEY, &FormaUhrady::FUH_NAC)};
};
