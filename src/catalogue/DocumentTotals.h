#pragma once

// The totals of a document, computed from its journal rows in the price mode of warehouse documents. No header is
// changed. A return to a supplier has none: all is 0.

#include "catalogue/DocumentKind.h"
#include "catalogue/VatTotals.h"

struct Dobropisy;
struct Station;
namespace db {
class Database;
}

struct DocumentTotals : VatTotals {
    double NCA = 0; ///< at stock prices
    double PCA = 0; ///< at sale prices with VAT, rounded as the kind is
    double FHV = 0; ///< the rounding difference
    double SBD = 0; ///< financial discounts: they lower the total but no tax base
};

/// Of a document of the shop, in its price mode. `creditNote` is handed to GetDobropis, which fills it if it is in
/// edit.
DocumentTotals HlaHod(Station& station, const QString& number, DocumentKind kind, PriceMode mode,
                      Dobropisy* creditNote = nullptr);

/// Of a document of the rental store. Cash receipts and credit notes come from the shop journal here too.
DocumentTotals HlaHodPujc(Station& station, const QString& number, DocumentKind kind, PriceMode mode);

/// The sum of the payments recorded for a document.
double GetPlacenoFaktura(db::Database& database, const QString& number);
