#pragma once

// A repricing gives each variant a value row in both journals and a line of the document, adds the changes of value
// to the header and sets the new price, all in one transaction. `header` stands on the document; it is posted and left
// in edit. The answer is false, with nothing changed, for an unknown card or variant, and when a journal refuses its
// row, which the user is told. Other failures are thrown.

#include "catalogue/Prices.h"

class LockedCards;
struct PrecHlav;
struct Sklad;
struct Sortiment;
struct Station;

/// New sale prices. The shop's stock is valued at price A, the rental store's at price E.
bool PrecenKartu(Station& station, PrecHlav& header, const QString& card, const Prices& prices);
/// The same on the card that the running transaction has locked already (postLine on LockedCards), in a savepoint
/// that the caller rolls back after a no.
bool PrecenKartu(Station& station, PrecHlav& header, LockedCards& cards, const QString& card, const Prices& prices);

/// A new stock price of one variant.
bool PrecenKartuNC(Station& station, PrecHlav& header, const QString& card, const QString& variant, double stockPrice);

/// The first line of a new card's price history. It belongs to no document and moves no value.
void recordOpeningPrices(const Station& station, const Sortiment& item, const Sklad& variant);
