/*
 * Ties the price list letters to a card's seven price columns and tells whether a list's prices
 * include VAT. Reading, filling and lookup by letter share one table of columns, so they agree on
 * the order. The VAT mode comes from the list's own record, and netPrice and grossPrice take it to
 * convert an amount.
 */
#include "catalogue/Prices.h"

#include "core/Station.h"
#include "core/Vat.h"
#include "core/tables/Prices.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"

namespace {

// The position is the list's index: "C" gives 2 and so SOR_PC3. Reordering the entries would swap
// prices between lists.
constexpr std::array<db::Number Sortiment::*, priceListCount> columns{
    &Sortiment::SOR_PC1, &Sortiment::SOR_PC2, &Sortiment::SOR_PC3, &Sortiment::SOR_PC4,
    &Sortiment::SOR_PC5, &Sortiment::SOR_PC6, &Sortiment::SOR_PC7};

PriceMode modeOf(const Ceniky& list) {
    return list.CEN_DPH ? PriceMode::WithVat : PriceMode::WithoutVat;
}

} // namespace

std::array<db::Number*, priceListCount> priceFields(Sortiment& item) {
    std::array<db::Number*, priceListCount> fields;
    std::ranges::transform(columns, fields.begin(), [&](auto column) { return &(item.*column); });
    return fields;
}

Prices pricesOf(const Sortiment& item) {
    Prices prices;
    std::ranges::transform(columns, prices.begin(), [&](auto column) { return (item.*column).get(); });
    return prices;
}

std::optional<int> priceListIndex(const QString& letter) {
    if (letter.size() != 1) return {};
    // Only capitals fall in the range: "G" gives 6, while "H" gives 7 and "a" gives 32, and both
    // are refused.
    const int index = letter.front().unicode() - 'A';
    if (index < 0 || index >= priceListCount) return {};
    return index;
}

double priceOf(const Sortiment& item, const QString& letter) {
    const auto index = priceListIndex(letter);
    return index ? (item.*columns[*index]).get() : 0;
}

std::optional<PriceMode> priceModeOf(db::Database& database, const QString& letter) {
    Ceniky list(database);
    // Spaces around the letter are dropped here, whereas priceListIndex refuses " B" for its
    // length.
    if (letter.trimmed().size() != 1 || !list.locate(list.CEN_KOD, letter.trimmed())) return {};
    return modeOf(list);
}

std::optional<PriceMode> priceModeOfFirstList(db::Database& database) {
    Ceniky list(database);
    if (!list.first()) return {};
    return modeOf(list);
}

PriceMode warehousePriceMode(Station& station) {
    return priceModeOfFirstList(station.database).value_or(station.configuration.priceMode);
}

double netPrice(double price, double vatRate, PriceMode mode) {
    return mode == PriceMode::WithVat ? withoutVat(price, vatRate) : price;
}

double grossPrice(double price, double vatRate, PriceMode mode) {
    // Without VAT, 200 at a rate of 21 becomes 200 + 42 = 242.
    return mode == PriceMode::WithVat ? price : price + vatOn(price, vatRate);
}

std::array<QString, priceListCount> priceCaptions(db::Database& database,
                                                  std::array<QString, priceListCount> designed) {
    Ceniky lists(database);
    // A list whose code is no letter from "A" to "G" has no place here and is passed by.
    for (const Ceniky& list : db::each(lists))
        if (const std::optional<int> place = priceListIndex(list.CEN_KOD))
            designed[*place] = list.CEN_KOD.get() + " - " + list.CEN_NAC.get();
    return designed;
}
