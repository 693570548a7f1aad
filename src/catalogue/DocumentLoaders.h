#pragma once

// Documents that keep no lines of their own get them back from the journal: one line for each card and variant, in
// the order of entry, with outgoing quantities shown as positive and values in the price mode of warehouse documents.
// The loaders add to what `lines` holds; empty it first to get one document.

#include "catalogue/DocumentKind.h"
#include "catalogue/Operations.h"
#include "core/Configuration.h"

#include <QString>

struct Dobropisy;
struct DocumentLines;
struct Station;

namespace db {
class Database;
}

/// Which operation codes go into which column of a line. Each is a list such as "104,305".
struct ValueColumns {
    QString listPrice;        ///< `DOK_PCS`
    QString specialDiscount;  ///< `DOK_POM`
    QString quantityDiscount; ///< `DOK_SLP`
    QString tradeDiscount;    ///< `DOK_RAB`
};

/// The name on a line whose card has been deleted.
inline QString nameOfMissingCard(const QString& card) {
    return "Sortiment " + card;
}

/// From the rental-store journal: a receipt, an issue slip, a delivery, a return to a supplier or a sale.
void GetDokladPujc(Station& station, DocumentLines& lines, const QString& number, DocumentKind kind, PriceMode mode);

/// From the shop journal: a receipt, an issue, a delivery or a sale.
void GetDoklad(Station& station, DocumentLines& lines, const QString& number, DocumentKind kind,
               const ValueColumns& columns);

/// A credit note, from the shop journal, in its own price mode. A `header` that is in edit also gets the totals; the
/// caller posts it.
void GetDobropis(Station& station, DocumentLines& lines, const QString& number, PriceMode mode,
                 Dobropisy* header = nullptr);

/// What the rows with the listed operations sold for, leaving out the items of the listed groups.
double GetHodOper(Station& station, const QString& number, const QString& operations, const QString& skippedGroups);

/// The value of one card's rows with the listed operations in a document of the shop, without VAT and signed as posted.
double GetSlevaKarta(db::Database& database, const QString& number, const QString& card, const QString& operations);
