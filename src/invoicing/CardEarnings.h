#pragma once

#include "invoicing/Discounts.h"
#include "invoicing/Rent.h"

#include <map>
#include <optional>
#include <vector>

struct Sortiment;
struct Station;

/// What a card earned at one branch.
struct BranchEarning {
    QString customer;
    QString branch;
    QString branchName;
    QString priceList; ///< the customer's
    DayPrice price;
    CardRent rent;
};

struct CardEarnings {
    bool wasLent = false; ///< the history names the card
    /// By customer and branch.
    std::vector<BranchEarning> branches;
    /// Branches that the history names but the register no longer holds; a missing customer is passed over silently.
    std::vector<std::pair<QString, QString>> missing;
};

/// The rent that a card earned in the period at each branch that held it, for judging whether it pays to own it.
///
/// This is an estimate, not a sum of invoices: it goes by each customer's rent price list and discount, never by a
/// branch's, and a discount on the card or its group replaces the customer's. Handling is not counted, and a branch
/// that returned more than it took lowers the result. No branches for a card that does not exist or whose history
/// cannot be read.
CardEarnings cardEarnings(Station& station, const QString& card, Period period, ChargedDays chargedDays);

/// Their sum, with the days charged as the installation charges them. A branch that does not exist is named in a
/// message.
double NajemZaKartu(Station& station, const QString& card, Period period);

/// A customer's terms of rent.
struct CustomerTerms {
    QString priceList;
    double discount = 0;
};

/// NajemZaKartu of many cards, perhaps of one group only: the histories, customers, branches and discounts are read
/// once for them all, and each card's history file is written as for one card.
class CardRents {
public:
    CardRents(Station& station, Period period, const std::optional<QString>& group);

    double of(const Sortiment& item);

private:
    Station& station_;
    Period period_;
    std::map<QString, History> histories_;
    std::map<QString, Discounts> discounts_;
    std::map<QString, CustomerTerms> customers_;
    std::map<BranchCodes, QString> branches_;
};
