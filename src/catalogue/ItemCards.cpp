/*
 * Fills, checks and stores new item cards, and works out two quantities of existing ones. A new
 * card is started by appendItem, which only fills the cursor's row; createItem later stores it
 * with its first variant in one transaction. The reserved quantity is summed afresh from the
 * booking lines under the card's lock.
 */
#include "catalogue/ItemCards.h"

#include "catalogue/Prices.h"
#include "catalogue/Repricing.h"
#include "catalogue/Variants.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/system/Clock.h"
#include "platform/text/Dates.h"
#include "platform/text/Error.h"

void appendItem(Sortiment& item, double vatRate) {
    constexpr auto unclassified = "000";

    item.append();
    item.SOR_DAN = vatRate;
    item.SOR_MJE = "ks";
    item.SOR_BAL = 1;
    item.SOR_SKL = true;
    item.SOR_OLD = false;
    item.SOR_KOM = false;
    for (db::Text* code : {&item.SOR_DRU, &item.SOR_SKU, &item.SOR_PSK})
        *code = unclassified;
    for (db::Number* measure : {&item.SOR_OBJ, &item.SOR_PLO, &item.SOR_HMO, &item.SOR_MIP, &item.SOR_OTV})
        *measure = 0;
    for (db::Number* price : priceFields(item))
        *price = 0;
}

void checkNewCardNumber(db::Database& database, const QString& number) {
    Sortiment item(database);
    // The width of the card field sets the required length, and spaces around the number do not
    // count towards it.
    if (number.trimmed().size() != item.SOR_KAV.size()) throw Error("Číslo není šestimístné !");
    if (item.find(item.KAV, number.trimmed())) throw Error("Toto číslo již existuje !");
}

void createItem(Station& station, Sortiment& item, double stockPrice) {
    db::Transaction transaction(station.database);
    transaction.protect(item);
    item.post();

    Sklad variant(station.database);
    // A first variant already stored under this number stays as it is: it gets neither stockPrice
    // nor a record of opening prices.
    if (!variant.find(variant.KAV, item.SOR_KAV, firstVariant)) {
        appendVariant(variant, item.SOR_KAV, firstVariant);
        variant.SKL_STA = 0;
        variant.SKL_SNC = stockPrice;
        variant.SKL_POZ = "Založeno " + text::date(sys::today());
        variant.post();
        recordOpeningPrices(station, item, variant);
    }
    transaction.commit();
}

void recountReserved(db::Database& database, const QString& card) {
    db::Transaction transaction(database);
    Sortiment item(database);
    if (!item.findForUpdate(item.KAV, card)) return; // a booking locks the card before it writes its line

    const PujcBlokPol lines(database);
    // Lines at or below zero stay out, so 5, 3 and -2 give 8. Summing after the lock keeps a
    // booking from adding a line between the sum and the post.
    item.SOR_PBL =
        database.selectNumber(db::Sql("SELECT SUM(") << lines.BLO_KUS << ") FROM" << lines << "WHERE"
                                                     << lines.BLO_KAV.is(card) << "AND" << lines.BLO_KUS << "> 0");
    item.post();
    transaction.commit();
}

double piecesInStore(const Sortiment& item) {
    // With 10 owned and 3 on rent this is 7, even if 2 of those are reserved.
    return item.SOR_MAJ - item.SOR_PUJ;
}
