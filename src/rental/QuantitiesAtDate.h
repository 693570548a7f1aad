#pragma once

// What the rental store held at the end of a day. These go by the day of posting, whereas rent goes by the date on
// the document.

#include "catalogue/Availability.h"

/// The owned pieces of a variant; 0 for an unknown one.
inline double GetStavKartaPujcVarKDatu(db::Database& database, const QString& card, const QString& variant, QDate day) {
    return variantStockAt(database, Ledger::RentalStore, card, variant, day);
}

/// The owned pieces of all variants. Asked about today, it also corrects `SOR_MAJ`, if it can.
inline double GetStavKartaPujcKDatu(db::Database& database, const QString& card, QDate day) {
    return cardStockAt(database, Ledger::RentalStore, card, day);
}

/// The pieces out on rent, at all customers.
double GetPujcenoKartaKDatu(db::Database& database, const QString& card, QDate day);
