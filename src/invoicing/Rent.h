#pragma once

// The rent of one item card at one customer's branch. Invoices add it up and their breakdown prints it, line for line.

#include "core/Period.h"
#include "rental/History.h"

#include <QDate>

#include <optional>
#include <span>
#include <vector>

struct Configuration;

/// Which of the days on which a piece leaves and comes back are paid. Either way consecutive periods join without a
/// gap or an overlap.
enum class ChargedDays { ReturnDayOnly, BothDays };

ChargedDays chargedDaysOf(const Configuration& configuration);

struct RentTerms {
    Period period;
    double dayPrice = 0; ///< of one piece, after its discount
    ChargedDays chargedDays = ChargedDays::ReturnDayOnly;
    bool billsHandling = false;
};

/// A movement, or the state at the start of the period, and the interval from there to the next movement or to the
/// end of the period.
struct RentLine {
    struct Movement {
        QDate date;
        QString operation; ///< a RentalOperation
        QString document;
        double count = 0; ///< positive out, negative back or sold
    };

    std::optional<Movement> movement; ///< none on the opening line
    double pieces = 0;                ///< out at the branch after the movement, and so throughout the interval

    /// As the breakdown shows it: the first paid day if both days are charged, else the free day before it.
    /// Empty when both are charged and a return on the last day has left none.
    QDate from;
    QDate to;
    qint64 days = 0;

    double rent = 0;     ///< days x pieces x day price
    double handling = 0; ///< the charge for the movement
};

/// Nothing is rounded. A history with more returns than rentals makes the rent negative.
struct CardRent {
    /// The opening line, then one for each movement of the period. The last has the state at the period's end.
    std::vector<RentLine> lines;
    double rent = 0;
    double handling = 0;

    // A card is never billed below 0, so it offsets no other.
    double billedRent() const { return std::max(rent, 0.0); }
    double billedTotal() const { return std::max(rent + handling, 0.0); }
};

/// `history` holds the rows of one card at one branch, by date and operation, from before and after the period too.
CardRent FakturaKarta(std::span<const HistoryRow> history, const RentTerms& terms);
