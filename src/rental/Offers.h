#pragma once

// Offers of rent and sale to a prospective customer. An offer moves no stock and reserves nothing: its lines are
// priced from the offer's price lists, and its header keeps their running total in `NAH_CUH`.

#include <QString>

#include <optional>

namespace db {
class Database;
}
struct NabHlav;
struct NabPol;
struct Sortiment;

/// What F2 and F3 of an offer start: a line priced per unit and day, or per unit.
enum class OfferLineKind { Rent, Sale };

inline constexpr int offerValidDays = 30;

/// A new offer as its list appends it: issued today and valid for thirty days.
void prepareOffer(NabHlav& offer);

/// Whether the header holds what a new line needs: a description and the rent price list, and for a rent line the sale
/// price list too.
bool takesNewLine(const NabHlav& offer, OfferLineKind kind);
/// Whether the current line may be changed: the header's description and rent price list, and the line's card.
bool takesCorrection(const NabHlav& offer, const NabPol& line);
/// Whether the offer's window prints it: a description and a rent price list.
bool isPrintable(const NabHlav& offer);

/// Whether an offer's header takes the discount: none, or up to 99.99 %. There is no lower bound.
bool isOfferDiscount(std::optional<double> percent);

/// Whether the typed text is exactly the one-letter code, as it is written, of a price list that serves rent or sale.
bool isOfferPriceList(db::Database& database, const QString& typed, OfferLineKind kind);

/// The card's price in the list of that letter; a letter outside "A" to "G" gives that of list C.
double offerListPrice(const Sortiment& item, const QString& letter);
/// The discount, in percent to two decimals, at which the list price comes to `price`. None for a list price of 0,
/// which leaves the line's discount as it was.
std::optional<double> offerDiscount(double listPrice, double price);
/// The list price less the discount, which is not limited: above 100 the price falls below 0.
double offerPrice(double listPrice, double discount);

/// How a line reaches its dialog: started by F2 or F3, started by Shift as a copy of another, or opened for a change.
enum class OfferLineOrigin { New, Copy, Correction };

/// The line takes the card chosen in its dialog, in the offer's price list `letter` of the line's kind: the card's
/// name and weight, and unless the line is a copy, which keeps what it copied, the card's area and list price. A new
/// line that is no copy then takes the header's discount of its kind, `headerDiscount`; a copy's price is discounted
/// already. Returns the card's list price, from which the line's price and discount follow each other.
double takeOfferCard(NabPol& line, const Sortiment& item, const QString& letter, double headerDiscount,
                     OfferLineOrigin origin);

/// What a copied line (Shift+F2, Shift+F3) takes of the current one: its card, count, price, area and discount, in the
/// next phase.
struct OfferLineCopy {
    QString card;
    double count = 0;
    double price = 0;
    double area = 0;
    double discount = 0;
    int phase = 1;
};
/// Of the line on which the cursor stands; blanks in phase 1 when there is none.
OfferLineCopy copyOf(const NabPol& line);

/// Posts the lines of one numbered offer, whose header is in edit. Each line, each change and each deletion goes
/// with the header's new total in one transaction: after an error nothing has changed and the header is as the user
/// typed it.
class OfferLines {
public:
    OfferLines(db::Database& database, NabHlav& offer) : database_(database), offer_(offer) {}

    /// Appends a line of the offer for its dialog: one day for a rent line and none for a sale line, phase 1, the
    /// header's discount of its kind; a copy then takes what `copy` holds.
    void start(NabPol& line, OfferLineKind kind, const std::optional<OfferLineCopy>& copy) const;
    /// Stores the started line and adds its total to the header's. A count of none or less stores nothing (false),
    /// and the caller cancels the line.
    bool add(NabPol& line, OfferLineKind kind) const;
    /// Stores the line in edit, whose total was `previousTotal`, and moves the header's total by the difference. A
    /// count that rounds below none stores nothing (false).
    bool correct(NabPol& line, double previousTotal) const;
    /// Deletes the current line and takes its total off the header's. The cursor then wants a refresh().
    void remove(const NabPol& line) const;

private:
    db::Database& database_;
    NabHlav& offer_;
};

/// F10 of the offer list: each card of the offer's rent lines once, at its largest count, valued at the average stock
/// price of its variants weighted by their rental-store stock (GetAvgSklCenu). Sale lines do not count.
double offerValue(db::Database& database, const QString& number);
