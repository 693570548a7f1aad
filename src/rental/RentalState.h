#pragma once

// What a branch has out on rent, and the pieces of it that are marked for a preliminary return.

#include <QDate>
#include <QString>

namespace db {
class Database;
}
struct SkladPujc;
struct Station;

/// What the clerk adds to the marked pieces when the lorry has come.
struct Arrival {
    QDate date;
    QString order;
    QString vehicle;
    QString driver;
};

/// How many pieces of the card the branch has on rent; 0 when it never had any.
double branchHolding(db::Database& database, const QString& customer, const QString& branch, const QString& card);

/// Whether a mark of `count` pieces stays within what the branch has out of the card.
bool markFitsRent(const SkladPujc& state, double count);

/// Makes one ordinary return of the branch's marks and clears them. A mark above what is out is left alone, and
/// without any other no return is made. It is one transaction: after an Error, which names a card that was refused,
/// every mark is still there.
void returnMarkedPieces(Station& station, const QString& customer, const QString& branch, const Arrival& arrival);

/// Adds up the movements of a card at a branch anew, from 0, into their running state and the branch's rental state.
/// The card's own lent quantity is not touched.
void RekonstrukceKartyZap(db::Database& database, const QString& customer, const QString& branch, const QString& card);
