#pragma once

#include "catalogue/Prices.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

namespace db {
class Database;
}

/// What one piece costs for a day.
struct DayPrice {
    double listPrice = 0;
    double discount = 0; ///< in percent

    double net() const { return discounted(listPrice, discount); }
};

/// A discount that the customer has on the card itself, or else on its group.
struct FoundDiscount {
    double percent;
    bool isOnCard;
};

/// A customer's discounts on single cards and on groups of items, read once.
class Discounts {
public:
    Discounts(db::Database& database, const QString& customer);
    /// Those of every customer that has any, by customer, in two walks.
    static std::map<QString, Discounts> ofAll(db::Database& database);

    /// The percent of the first that exists, even if it is 0: the branch's on the card, the branch's on its group,
    /// the whole customer's on the card, the whole customer's on its group. They never add up, and the day from which
    /// one is valid is only a note.
    std::optional<double> find(const QString& branch, const QString& card, const QString& group,
                               const QString& priceList) const;
    /// The same, telling a discount on the card from one on its group.
    std::optional<FoundDiscount> findWhere(const QString& branch, const QString& card, const QString& group,
                                           const QString& priceList) const;

private:
    Discounts() = default;

    /// By branch, card or group, and price list.
    using Percents = std::map<std::array<QString, 3>, double>;

    Percents onCards_;
    Percents onGroups_;
};
