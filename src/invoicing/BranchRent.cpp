/*
 * Works out the rent of the cards in a branch's rental state by joining three sources: the state
 * with its list prices, the rental history, and the discounts or fixed prices. One entry point
 * loads these for a single branch; the other loads them for all branches at once and picks each
 * request's share from maps keyed by customer and branch. Both write the history files first and
 * then leave the sums to the same function, so a change to the calculation reaches both.
 */
#include "invoicing/BranchRent.h"

#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/RentalHistory.h"
#include "core/tables/Stock.h"
#include "platform/files/Paths.h"

#include <algorithm>

namespace {

/// "HistPujcky_customer_branch.txt" in the folder for exports.
void writeExportedHistory(Station& station, RentalHistory& table, const RentRequest& request) {
    const QString& folder = station.configuration.personalFolder;
    // Without the folder the export is skipped silently, and the rent is still calculated.
    if (!files::isFolder(folder)) return;
    table.use(table.HIS);
    writeHistoryFile(table, folder, "HistPujcky_" + request.customer + '_' + request.branch);
}

History historyWithFiles(Station& station, const RentRequest& request) {
    RentalHistory table;
    std::optional<History> history = GetHist(station.database, table, request.customer, request.branch);
    // No result means a failed read, unlike an empty history, which is valid. Going on would give
    // a rent calculated from no movements.
    if (!history) throw Error("Historii zápůjček se nepodařilo načíst, nájem nelze spočítat.");
    writeExportedHistory(station, table, request);
    // Returning `*history` alone would copy all the rows, since it refers into the optional.
    return std::move(*history);
}

/// A card of a branch's rental state with the prices of every list.
struct StateCard {
    RentedCard card;
    Prices prices{};
};

/// The cards of the rental state of one branch, or of all, with their prices.
std::map<BranchCodes, std::vector<StateCard>> stateCards(db::Database& database,
                                                         const std::optional<BranchCodes>& only = {}) {
    const SkladPujc state(database);
    Sortiment item(database);

    // These are positions in the SELECT list below and must follow its order. FirstPrice stays
    // last, because the price columns run on from it: list 2 is read at FirstPrice + 2.
    enum Column { Customer, Branch, Card, Name, Group, Ean, Weight, FirstPrice };
    db::Sql query("SELECT");
    query << db::list(state.SKL_EXT, state.SKL_POS, state.SKL_KAV, item.SOR_NAC, item.SOR_SKU, item.SOR_EAN,
                      item.SOR_HMO);
    for (const db::Number* price : priceFields(item))
        query << "," << db::list(*price);
    // The inner join drops a card that the item table no longer holds, even when the state and the
    // history still name it.
    query << "FROM" << state << "JOIN" << item << "ON" << item.SOR_KAV.joins(state.SKL_KAV);
    if (only) query << "WHERE" << state.SKL_EXT.is(only->first) << "AND" << state.SKL_POS.is(only->second);
    // Ordering by card within a branch gives BranchRent its promised order, as the rows are
    // appended as they come.
    query << "ORDER BY" << state.SKL_EXT.key() << "," << state.SKL_POS.key() << "," << state.SKL_KAV.key();

    std::map<BranchCodes, std::vector<StateCard>> cards;
    for (const db::Record& record : database.select(query)) {
        // A branch gets its entry with its first row, so one without any cards is absent from the
        // map and callers must allow for that.
        StateCard& card = cards[{record.text(Customer), record.text(Branch)}].emplace_back();
        card.card.card = record.text(Card);
        card.card.name = record.text(Name);
        card.card.group = record.text(Group);
        card.card.ean = record.text(Ean);
        card.card.weight = record.number(Weight);
        for (int list = 0; list < priceListCount; ++list)
            card.prices[list] = record.number(FirstPrice + list);
    }
    return cards;
}

/// At the prices of the request's list, the card's discount off, unless `fixedPrices` holds the card's.
BranchRent rentOf(Station& station, const RentRequest& request, const History& history, const Discounts* discounts,
                  const std::vector<StateCard>& cards, const DayPrices& fixedPrices) {
    // A price list without an index gives a list price of 0, not an error.
    const std::optional<int> list = priceListIndex(request.priceList);
    BranchRent branch;
    for (const StateCard& stateCard : cards) {
        RentedCard& card = branch.cards.emplace_back(stateCard.card);
        card.price.listPrice = list ? stateCard.prices[*list] : 0;
        // A fixed price replaces list price and discount together, so the customer's discount is
        // not taken off it again. `discounts` is null for a customer who has none in the batch.
        if (const auto fixed = fixedPrices.find(card.card); fixed != fixedPrices.end())
            card.price = fixed->second;
        else if (discounts)
            card.price.discount = discounts->find(request.branch, card.card, card.group, request.priceList).value_or(0);

        // equal_range searches by halving, so the history must be sorted by card; a card without
        // rows gets an empty range. The cast assigns only the CardRent part and keeps the name,
        // weight and price already set.
        static_cast<CardRent&>(card) = FakturaKarta(std::ranges::equal_range(history, card.card, {}, &HistoryRow::card),
                                                    {.period = request.period,
                                                     .dayPrice = card.price.net(),
                                                     .chargedDays = chargedDaysOf(station.configuration),
                                                     .billsHandling = request.billsHandling});
        branch.rent += card.billedRent();
        branch.handling += card.handling;
        // Added from each card's own billed total, not derived from the two sums above.
        branch.total += card.billedTotal();
    }
    return branch;
}

} // namespace

BranchRent branchRent(Station& station, const RentRequest& request, const DayPrices& fixedPrices) {
    const History history = historyWithFiles(station, request);
    const Discounts discounts(station.database, request.customer);
    const BranchCodes codes{request.customer, request.branch};
    const auto cards = stateCards(station.database, codes);
    const auto branchCards = cards.find(codes);
    // A branch with no cards still gives a result, with zero sums. The found vector is copied into
    // a temporary that lives until rentOf returns.
    return rentOf(station, request, history, &discounts,
                  branchCards == cards.end() ? std::vector<StateCard>() : branchCards->second, fixedPrices);
}

std::vector<BranchRent> branchRents(Station& station, const std::vector<RentRequest>& requests,
                                    const std::function<void()>& done) {
    // Not const, because the lookup by operator[] below adds an empty history for a branch that
    // has none. References into a std::map stay valid through such insertions.
    std::map<BranchCodes, History> histories = branchHistories(station.database);
    const std::map<QString, Discounts> discounts = Discounts::ofAll(station.database);
    const std::map<BranchCodes, std::vector<StateCard>> cards = stateCards(station.database);
    std::vector<BranchRent> rents;
    rents.reserve(requests.size());
    RentalHistory table;
    for (const RentRequest& request : requests) {
        const BranchCodes codes{request.customer, request.branch};
        const History& history = histories[codes];
        // The rows are already at hand; this call is for `table`, which the export in the next
        // step writes out, so the order matters.
        GetHist(table, history, request.customer, request.branch);
        writeExportedHistory(station, table, request);
        const auto customerDiscounts = discounts.find(request.customer);
        const auto branchCards = cards.find(codes);
        // One result for each request, in the same order, so that a caller can match them by
        // position.
        rents.push_back(rentOf(station, request, history,
                               customerDiscounts == discounts.end() ? nullptr : &customerDiscounts->second,
                               branchCards == cards.end() ? std::vector<StateCard>() : branchCards->second, {}));
        // Checked first, because calling an empty std::function throws.
        if (done) done();
    }
    return rents;
}
