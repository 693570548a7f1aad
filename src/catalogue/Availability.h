#pragma once

// Is there enough stock? A check that finds too little tells the user how much there is; one that does not find the
// card or the variant answers false without a word.
//
// `change` is what the caller is about to post, negative when stock goes out. `own` is added only to the number in
// the message: a corrected line passes what it already holds.

#include "catalogue/Ledger.h"

#include <QDate>
#include <QString>

namespace db {
class Database;
}
struct Sortiment;

/// The shop stock of a variant.
bool KontrolaStavu(db::Database& database, const QString& card, const QString& variant, double change, double own = 0);
/// The same, and the card's shop stock that is not blocked.
bool KontrolaStavuFree(db::Database& database, const QString& card, const QString& variant, double change,
                       double own = 0);
/// The shop stock of all variants of a card.
bool KontrolaStavuKarta(db::Database& database, const QString& card, double change, double own = 0);

/// The rental store's stock of a variant.
bool KontrolaStavuPujc(db::Database& database, const QString& card, const QString& variant, double change,
                       double own = 0);
/// The rental store's stock of all variants of a card, less `blocked`; the message subtracts `ownBlocked` instead.
bool KontrolaStavuKartaPujc(db::Database& database, const QString& card, double change, double own, double blocked,
                            double ownBlocked);
/// Whether the variants of a card together hold `count` pieces in the rental store, counting only those with stock;
/// when they do not, the message says how many they hold.
bool variantsCoverPujc(db::Database& database, const QString& card, double count);
/// Whether `count` pieces of the card, which the caller has locked, are neither lent nor reserved (`SOR_VOL`).
bool checkFreePieces(const Sortiment& item, double count);

/// Whether a line's dialog may leave `remaining` pieces; when it may not, it tells the user that there are only
/// `stock`, in the words `thereIsOnly` and without the "!" of the checks above.
bool countLeavesStock(double remaining, double stock, const QString& thereIsOnly = "Na skladě je pouze ");

/// The shop stock of all variants of a card.
double KartaZasoba(db::Database& database, const QString& card);
/// The rental store's stock of all variants of a card, lent pieces included.
double KartaZasobaPujc(db::Database& database, const QString& card);

/// The opening stock of a variant and what was posted to it up to the end of the day; 0 for an unknown variant.
double variantStockAt(db::Database& database, Ledger ledger, const QString& card, const QString& variant, QDate day);
/// The same over all variants. Asked about today, it also corrects the card's total, if it can.
double cardStockAt(db::Database& database, Ledger ledger, const QString& card, QDate day);

inline double GetStavKartaVarKDatu(db::Database& database, const QString& card, const QString& variant, QDate day) {
    return variantStockAt(database, Ledger::Shop, card, variant, day);
}
inline double GetStavKartaKDatu(db::Database& database, const QString& card, QDate day) {
    return cardStockAt(database, Ledger::Shop, card, day);
}
