#include "invoicing/CardEarnings.h"

#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHistory.h"
#include "core/tables/Stock.h"
#include "platform/system/Messages.h"

#include <map>

CardEarnings cardEarnings(Station& station, const QString& card, Period period, ChargedDays chargedDays) {
    db::Database& database = station.database;
    RentalHistory table;
    const std::optional<History> history = GetHistZap(database, table, card);
    if (!history) return {};
    CardEarnings earnings{.wasLent = !history->empty()};
    Sortiment item(database);
    if (!item.find(item.KAV, card)) return earnings;

    std::map<std::pair<QString, QString>, History> historyByBranch;
    for (const HistoryRow& row : *history)
        historyByBranch[{row.customer, row.branch}].push_back(row);

    Odberatele customer(database);
    OdbPob branch(database);
    for (const auto& [codes, rows] : historyByBranch) {
        const auto& [customerCode, branchCode] = codes;
        if (!customer.find(customer.KOD, customerCode)) continue;
        if (!branch.find(branch.KOD, customerCode, branchCode)) {
            earnings.missing.push_back(codes);
            continue;
        }
        const auto discount = Discounts(database, customerCode).find(branchCode, card, item.SOR_SKU, customer.EXT_CEP);
        const DayPrice price{priceOf(item, customer.EXT_CEP), discount.value_or(customer.EXT_SLE)};
        earnings.branches.push_back({customerCode, branchCode, branch.POS_FIR, customer.EXT_CEP, price,
                                     FakturaKarta(rows, {period, price.net(), chargedDays})});
    }
    return earnings;
}

double NajemZaKartu(Station& station, const QString& card, Period period) {
    const CardEarnings earnings = cardEarnings(station, card, period, chargedDaysOf(station.configuration));
    for (const auto& [customer, branch] : earnings.missing)
        sys::showMessage(" Nenalezen odberatel " + customer + '/' + branch);
    double earned = 0;
    for (const BranchEarning& branch : earnings.branches)
        earned += branch.rent.rent;
    return earned;
}
