#pragma once

// The writers: the only code that appends journal rows and rental movements.
//
// Each is one transaction, which nests in the caller's, and locks the item card before it reads a balance. It answers
// false, without a message and with nothing posted, when the card or a stock item's variant is missing or the database
// fails; the caller's transaction can then go on. None of them tests whether there is enough stock.

#include <QDate>
#include <QString>

struct Sortiment;
struct Station;

/// What to tell the user when a writer answers false.
inline constexpr auto postingRefused = "Nepotvrzen zápis do karty";
/// What the user is told, before the reason, of a line that failed otherwise than the rules foresee, whether it was
/// typed or imported.
inline constexpr auto lineFailed = "Osetreni vyjimky";

struct StockMovement {
    QString card;
    QString variant;
    QString document;
    QString operation; ///< a JournalOperation
    double price = 0;  ///< of one unit, without VAT
    double vatRate = 0;
    double count = 0; ///< positive into the stock
};

/// A discount or a repricing: value without quantity.
struct ValueChange {
    QString card;
    QString variant;
    QString document;
    QString operation; ///< a JournalOperation
    double saleValue = 0;
    double stockValue = 0;
    double vatRate = 0;
};

struct RentalMovement {
    QString customer;
    QString branch;
    QString customerName;
    QString card;
    QString document;
    QString operation; ///< a RentalOperation
    double count = 0;  ///< positive out to the branch
    QDate date;        ///< of the document
};

// Each writer comes twice. The second takes the card's row, which the caller's transaction has locked (LockedCards)
// and which stays current; the card of the request is then that row's. It reads the card no more and opens no
// savepoint: on a no the caller rolls that transaction back, for part of the posting may be written.

/// Into the rental-store journal; moves `SKL_STP` and `SOR_MAJ`.
[[nodiscard]] bool ZapisPohybuVarPuj(Station& station, const StockMovement& movement);
[[nodiscard]] bool ZapisPohybuVarPuj(Station& station, Sortiment& item, const StockMovement& movement);
/// Into the shop journal; moves `SKL_STA` and `SOR_STA`.
[[nodiscard]] bool ZapisPohybuVar(Station& station, const StockMovement& movement);
[[nodiscard]] bool ZapisPohybuVar(Station& station, Sortiment& item, const StockMovement& movement);
/// The same for goods sold on commission: what `commissionPrice` adds to the price gets a row of its own.
[[nodiscard]] bool ZapisPohybuVarProvize(Station& station, const StockMovement& movement,
                                         const QString& commissionOperation, double commissionPrice);
[[nodiscard]] bool ZapisPohybuVarProvize(Station& station, Sortiment& item, const StockMovement& movement,
                                         const QString& commissionOperation, double commissionPrice);

/// Into the shop journal.
[[nodiscard]] bool ZapisSleva(Station& station, const ValueChange& change);
[[nodiscard]] bool ZapisSleva(Station& station, Sortiment& item, const ValueChange& change);
/// Into the rental-store journal.
[[nodiscard]] bool ZapisSlevaPuj(Station& station, const ValueChange& change);
[[nodiscard]] bool ZapisSlevaPuj(Station& station, Sortiment& item, const ValueChange& change);

/// Into the rental movements; moves the branch's rental state and `SOR_PUJ`.
[[nodiscard]] bool ZapisPohybuZap(Station& station, const RentalMovement& movement);
[[nodiscard]] bool ZapisPohybuZap(Station& station, Sortiment& item, const RentalMovement& movement);
