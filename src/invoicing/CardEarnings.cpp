#include "invoicing/CardEarnings.h"

#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHistory.h"
#include "core/tables/Stock.h"
#include "invoicing/Discounts.h"
#include "platform/system/Messages.h"

double NajemZaKartu(Station& station, const QString& card, Period period) {
    db::Database& database = station.database;
    RentalHistory table;
    const std::optional<History> history = GetHistZap(database, table, card);
    Sortiment item(database);
    if (!history || !item.find(item.KAV, card)) return 0;

    std::map<std::pair<QString, QString>, History> historyByBranch;
    for (const HistoryRow& row : *history)
        historyByBranch[{row.customer, row.branch}].push_back(row);

    Odberatele customer(database);
    OdbPob branch(database);
    double earned = 0;
    for (const auto& [codes, rows] : historyByBranch) {
        const auto& [customerCode, branchCode] = codes;
        if (!customer.find(customer.KOD, customerCode)) continue;
        if (!branch.find(branch.KOD, customerCode, branchCode)) {
            sys::showMessage(" Nenalezen odberatel " + customerCode + '/' + branchCode);
            continue;
        }
        const auto discount = Discounts(database, customerCode).find(branchCode, card, item.SOR_SKU, customer.EXT_CEP);
        const DayPrice price{priceOf(item, customer.EXT_CEP), discount.value_or(customer.EXT_SLE)};
        earned += FakturaKarta(rows, {period, price.net(), chargedDaysOf(station.configuration)}).rent;
    }
    return earned;
}
