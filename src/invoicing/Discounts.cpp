/*
 * Loads discount percents into two maps, one for cards and one for groups, so that a lookup reads
 * no more from the database. Rows and lookups both make their keys with keyOf(), and a key made
 * another way could miss a row. The constructor reads one customer, ofAll() all of them, and
 * find() is findWhere() without the place of the discount.
 */
#include "invoicing/Discounts.h"

#include "catalogue/Customers.h"
#include "core/tables/Prices.h"
#include "platform/db/Walk.h"

namespace {

/// Case is ignored, as in the index.
std::array<QString, 3> keyOf(const QString& branch, const QString& subject, const QString& priceList) {
    return {branch.toUpper(), subject.toUpper(), priceList.toUpper()};
}

} // namespace

Discounts::Discounts(db::Database& database, const QString& customer) {
    SlevaKarta cards(database);
    for (const auto& row : db::each(cards, cards.KOD, customer))
        onCards_.emplace(keyOf(row.SLK_ODP, row.SLK_KAV, row.SLK_CEN), row.SLK_SLE.get());
    SlevaSkupina groups(database);
    for (const auto& row : db::each(groups, groups.KOD, customer))
        onGroups_.emplace(keyOf(row.SLS_ODP, row.SLS_SKU, row.SLS_CEN), row.SLS_SLE.get());
}

std::map<QString, Discounts> Discounts::ofAll(db::Database& database) {
    // The first row of a customer in either walk makes the entry, so one with group discounts
    // alone is included. Of two rows with the same key the first read counts, as emplace() keeps
    // what is there.
    std::map<QString, Discounts> all;
    SlevaKarta cards(database);
    for (const auto& row : db::each(cards, cards.KOD))
        all.try_emplace(row.SLK_ODB, Discounts())
            .first->second.onCards_.emplace(keyOf(row.SLK_ODP, row.SLK_KAV, row.SLK_CEN), row.SLK_SLE.get());
    SlevaSkupina groups(database);
    for (const auto& row : db::each(groups, groups.KOD))
        all.try_emplace(row.SLS_ODB, Discounts())
            .first->second.onGroups_.emplace(keyOf(row.SLS_ODP, row.SLS_SKU, row.SLS_CEN), row.SLS_SLE.get());
    return all;
}

std::optional<double> Discounts::find(const QString& branch, const QString& card, const QString& group,
                                      const QString& priceList) const {
    const auto found = findWhere(branch, card, group, priceList);
    return found ? std::optional(found->percent) : std::nullopt;
}

std::optional<FoundDiscount> Discounts::findWhere(const QString& branch, const QString& card, const QString& group,
                                                  const QString& priceList) const {
    // The holder is the outer loop: a branch's 0 % on the group ends the search before the whole
    // customer's 10 % on the card is looked at.
    for (const QString& holder : {branch, QString(wholeCustomer)}) {
        if (const auto found = onCards_.find(keyOf(holder, card, priceList)); found != onCards_.end())
            return FoundDiscount{found->second, true};
        if (const auto found = onGroups_.find(keyOf(holder, group, priceList)); found != onGroups_.end())
            return FoundDiscount{found->second, false};
    }
    return std::nullopt;
}
