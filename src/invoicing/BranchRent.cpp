#include "invoicing/BranchRent.h"

#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/RentalHistory.h"
#include "core/tables/Stock.h"
#include "platform/files/Paths.h"

#include <algorithm>

namespace {

History historyWithFiles(Station& station, const RentRequest& request) {
    RentalHistory table;
    std::optional<History> history = GetHist(station.database, table, request.customer, request.branch);
    if (!history) throw Error("Historii zápůjček se nepodařilo načíst, nájem nelze spočítat.");

    const QString& folder = station.configuration.personalFolder;
    if (files::isFolder(folder)) {
        table.use(table.HIS);
        writeHistoryFile(table, folder, "HistPujcky_" + request.customer + '_' + request.branch);
    }
    return std::move(*history);
}

/// The cards of the branch's rental state, at the prices of the list.
std::vector<RentedCard> cardsOf(db::Database& database, const RentRequest& request) {
    const SkladPujc state(database);
    Sortiment item(database);
    const std::optional<int> list = priceListIndex(request.priceList);
    const db::Sql listPrice = list ? db::list(*priceFields(item)[*list]) : db::Sql("0");

    enum Column { Card, Name, Group, Ean, Weight, ListPrice };
    db::Sql query("SELECT");
    query << db::list(state.SKL_KAV, item.SOR_NAC, item.SOR_SKU, item.SOR_EAN, item.SOR_HMO, listPrice);
    query << "FROM" << state << "JOIN" << item << "ON" << item.SOR_KAV.joins(state.SKL_KAV);
    query << "WHERE" << state.SKL_EXT.is(request.customer) << "AND" << state.SKL_POS.is(request.branch);
    query << "ORDER BY" << state.SKL_KAV.key();

    std::vector<RentedCard> cards;
    for (const db::Record& record : database.select(query)) {
        RentedCard& card = cards.emplace_back();
        card.card = record.text(Card);
        card.name = record.text(Name);
        card.group = record.text(Group);
        card.ean = record.text(Ean);
        card.weight = record.number(Weight);
        card.price.listPrice = record.number(ListPrice);
    }
    return cards;
}

} // namespace

BranchRent branchRent(Station& station, const RentRequest& request, const DayPrices& fixedPrices) {
    const History history = historyWithFiles(station, request);
    const Discounts discounts(station.database, request.customer);

    BranchRent branch{.cards = cardsOf(station.database, request)};
    for (RentedCard& card : branch.cards) {
        if (const auto fixed = fixedPrices.find(card.card); fixed != fixedPrices.end())
            card.price = fixed->second;
        else
            card.price.discount = discounts.find(request.branch, card.card, card.group, request.priceList).value_or(0);

        static_cast<CardRent&>(card) = FakturaKarta(std::ranges::equal_range(history, card.card, {}, &HistoryRow::card),
                                                    {.period = request.period,
                                                     .dayPrice = card.price.net(),
                                                     .chargedDays = chargedDaysOf(station.configuration),
                                                     .billsHandling = request.billsHandling});
        branch.rent += card.billedRent();
        branch.handling += card.handling;
        branch.total += card.billedTotal();
    }
    return branch;
}
