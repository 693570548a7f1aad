#pragma once

#include "core/Configuration.h"
#include "platform/db/Field.h"

#include <array>
#include <optional>

namespace db {
class Database;
}
struct Sortiment;
struct Station;

inline constexpr int priceListCount = 7;

/// An item's prices in the lists "A" to "G".
using Prices = std::array<double, priceListCount>;

/// `SOR_PC1` to `SOR_PC7`.
std::array<db::Number*, priceListCount> priceFields(Sortiment& item);
Prices pricesOf(const Sortiment& item);

/// 0 for "A" to 6 for "G"; nothing for any other text.
std::optional<int> priceListIndex(const QString& letter);

/// The captions of the prices, "A - " and the name of list A and so on; a letter without a list keeps the designed one.
std::array<QString, priceListCount> priceCaptions(db::Database& database, std::array<QString, priceListCount> designed);

/// The current card's price in the list of that letter; 0 for any other text.
double priceOf(const Sortiment& item, const QString& letter);

/// Whether the prices of a list include VAT; nothing when no list has exactly this letter.
std::optional<PriceMode> priceModeOf(db::Database& database, const QString& letter);
/// A document whose price list is gone neither opens nor prints.
inline bool isPriceList(db::Database& database, const QString& letter) {
    return priceModeOf(database, letter).has_value();
}
/// A customer document goes by the mode of its own price list, and without one by prices without VAT.
inline PriceMode documentPriceMode(db::Database& database, const QString& letter) {
    return priceModeOf(database, letter).value_or(PriceMode::WithoutVat);
}
/// That of the first list; nothing when there is no list.
std::optional<PriceMode> priceModeOfFirstList(db::Database& database);
/// Warehouse documents, with their totals and the documents of the shop, go by the first list, and without any by the
/// configured mode.
PriceMode warehousePriceMode(Station& station);

/// A price as it is entered and shown in that mode, without and with VAT.
double netPrice(double price, double vatRate, PriceMode mode);
double grossPrice(double price, double vatRate, PriceMode mode);

inline double vatOn(double net, double vatRate) {
    return net / 100 * vatRate;
}

/// The amount less `percent` of it.
inline double discounted(double amount, double percent) {
    return amount - amount / 100 * percent;
}
