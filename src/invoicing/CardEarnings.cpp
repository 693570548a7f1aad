/*
 * Estimates what a card earned by splitting its history by customer and branch and pricing each
 * part on the customer's terms. One path looks up customers, branches and discounts in the
 * database as it meets them; the class loads them into maps when constructed and then answers for
 * card after card. Both skip and report the same cases and price through the same function, so a
 * rule changed in one loop must be changed in the other.
 */
#include "invoicing/CardEarnings.h"

#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHistory.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/system/Messages.h"

namespace {

// Rows keep their order within each branch, and the map puts the branches in order of customer and
// then branch code.
std::map<BranchCodes, History> byBranch(const History& history) {
    std::map<BranchCodes, History> branches;
    for (const HistoryRow& row : history)
        branches[{row.customer, row.branch}].push_back(row);
    return branches;
}

/// At the customer's list and discount, which one on the card or its group replaces.
BranchEarning earningAt(const Sortiment& item, const CustomerTerms& customer, const BranchCodes& codes,
                        const QString& branchName, const Discounts* discounts, const History& rows, Period period,
                        ChargedDays chargedDays) {
    const std::optional<double> discount =
        discounts ? discounts->find(codes.second, item.SOR_KAV, item.SOR_SKU, customer.priceList) : std::nullopt;
    // The discounts do not add up: with 10 for the customer and 25 on the card, 25 applies. A
    // discount found as 0 also counts and cancels the customer's 10, because only a missing one
    // falls back.
    const DayPrice price{priceOf(item, customer.priceList), discount.value_or(customer.discount)};
    return {codes.first,        codes.second, branchName,
            customer.priceList, price,        FakturaKarta(rows, {period, price.net(), chargedDays})};
}

// Names each missing branch before adding up, so a run over many cards can show the same branch
// repeatedly.
double sumOf(const CardEarnings& earnings) {
    for (const auto& [customer, branch] : earnings.missing)
        sys::showMessage(" Nenalezen odberatel " + customer + '/' + branch);
    double earned = 0;
    // Adds the plain rent, not the billed one that branchRent sums, so that negative branches
    // count: 120 and -20 make 100.
    for (const BranchEarning& branch : earnings.branches)
        earned += branch.rent.rent;
    return earned;
}

} // namespace

CardEarnings cardEarnings(Station& station, const QString& card, Period period, ChargedDays chargedDays) {
    db::Database& database = station.database;
    RentalHistory table;
    const std::optional<History> history = GetHistZap(database, table, card);
    // `wasLent` is then false, just as for a card that was never lent.
    if (!history) return {};
    // Set before the item is looked up, so a card that is gone from the item table but present in
    // the history still counts as lent.
    CardEarnings earnings{.wasLent = !history->empty()};
    Sortiment item(database);
    if (!item.find(item.KAV, card)) return earnings;

    Odberatele customer(database);
    OdbPob branch(database);
    for (const auto& [codes, rows] : byBranch(*history)) {
        const auto& [customerCode, branchCode] = codes;
        // Must precede the branch check, or the branches of a removed customer would be reported
        // as missing.
        if (!customer.find(customer.KOD, customerCode)) continue;
        if (!branch.find(branch.KOD, customerCode, branchCode)) {
            earnings.missing.push_back(codes);
            continue;
        }
        const Discounts discounts(database, customerCode);
        earnings.branches.push_back(earningAt(item, {customer.EXT_CEP, customer.EXT_SLE}, codes, branch.POS_FIR,
                                              &discounts, rows, period, chargedDays));
    }
    return earnings;
}

double NajemZaKartu(Station& station, const QString& card, Period period) {
    return sumOf(cardEarnings(station, card, period, chargedDaysOf(station.configuration)));
}

// Takes a snapshot: later changes to customers, branches, discounts or histories are not seen by
// of(). The station is held by reference and must outlive the object. With `group` given, ask only
// for cards of that group, since a card without a loaded history counts as never lent.
CardRents::CardRents(Station& station, Period period, const std::optional<QString>& group)
    : station_(station), period_(period), histories_(cardHistories(station.database, group)),
      discounts_(Discounts::ofAll(station.database)) {
    Odberatele customer(station.database);
    for (const Odberatele& each : db::each(customer, customer.KOD))
        customers_[each.EXT_KOD] = {each.EXT_CEP, each.EXT_SLE};
    OdbPob branch(station.database);
    for (const OdbPob& each : db::each(branch, branch.KOD))
        branches_[{each.POS_HLA, each.POS_KOD}] = each.POS_FIR;
}

double CardRents::of(const Sortiment& item) {
    // Gives `rows` an empty history to refer to that outlives the call, so that neither case
    // copies any rows.
    static const History never;
    const auto history = histories_.find(item.SOR_KAV);
    const History& rows = history == histories_.end() ? never : history->second;
    RentalHistory table;
    // Runs for a card without rows too; `table` is not read afterwards, as the earnings come from
    // `rows`.
    GetHistZap(table, rows, item.SOR_KAV);

    CardEarnings earnings{.wasLent = !rows.empty()};
    for (const auto& [codes, branchRows] : byBranch(rows)) {
        const auto customer = customers_.find(codes.first);
        if (customer == customers_.end()) continue;
        const auto branch = branches_.find(codes);
        if (branch == branches_.end()) {
            earnings.missing.push_back(codes);
            continue;
        }
        // A customer without an entry passes null, and earningAt then uses the customer's own
        // discount.
        const auto discounts = discounts_.find(codes.first);
        earnings.branches.push_back(earningAt(item, customer->second, codes, branch->second,
                                              discounts == discounts_.end() ? nullptr : &discounts->second, branchRows,
                                              period_, chargedDaysOf(station_.configuration)));
    }
    return sumOf(earnings);
}
