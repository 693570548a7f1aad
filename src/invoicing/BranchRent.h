#pragma once

#include "invoicing/Discounts.h"
#include "invoicing/Rent.h"

#include <functional>
#include <map>

struct Station;

/// Whose rent is wanted, and on what terms.
struct RentRequest {
    QString customer;
    QString branch;
    Period period;
    QString priceList;
    bool billsHandling = false;
};

/// An item card that a branch holds or once held, with its rent.
struct RentedCard : CardRent {
    QString card;
    QString name;
    QString group;
    QString ean;
    double weight = 0; ///< of a piece
    DayPrice price;

    /// Only such a card has a block in the breakdown.
    bool isBilled() const { return billedTotal() > 0; }
};

struct BranchRent {
    /// In the order of their numbers; also those that earn nothing in the period, but no deleted ones.
    std::vector<RentedCard> cards;

    // The sums of what the cards are billed.
    double rent = 0;
    double handling = 0;
    double total = 0;
};

/// Day prices by card.
using DayPrices = std::map<QString, DayPrice>;

/// The rent of every card of a branch. A card that is in `fixedPrices` takes its price from there; the others take
/// today's price in the list, less the customer's discount on the card or its group. The number of statements does not
/// grow with the history.
///
/// It writes nothing to the database, but leaves the history in two text files: see GetHist, and
/// "HistPujcky_customer_branch.txt" in the folder for exports. Throws when the history cannot be read.
BranchRent branchRent(Station& station, const RentRequest& request, const DayPrices& fixedPrices = {});

/// The rent of each of many branches, as branchRent() gives it without fixed prices, with the same files: their
/// histories, rental states and discounts are read once for them all. Throws when they cannot be read.
/// `done` is told after each.
std::vector<BranchRent> branchRents(Station& station, const std::vector<RentRequest>& requests,
                                    const std::function<void()>& done = {});
