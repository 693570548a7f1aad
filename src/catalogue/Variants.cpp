/*
 * Creates and deletes the variants of a card and averages their stock prices. A new variant is
 * only prepared in the caller's cursor, with the number after the highest one in use, and the
 * caller posts it. A deletion runs in its own transaction: it locks the card, tests the stored row
 * and both journals, and only then removes the row.
 */
#include "catalogue/Variants.h"

#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

constexpr int variantWidth = 2;

/// Not the last in the index, where "100" comes before "99".
qint64 highestVariant(db::Database& database, const QString& card) {
    // Starting at 0 makes 01 the next number of a card without variants. An index that is not a
    // number counts as 0 and so cannot raise the result.
    qint64 highest = 0;
    Sklad variants(database);
    for (const Sklad& variant : db::each(variants, variants.KAV, card))
        highest = std::max(highest, text::parseInteger(variant.SKL_IND).value_or(0));
    return highest;
}

bool hasStock(const Sklad& variant) {
    // Each quantity is tested by itself and not their sum, in which 1 and -1 would cancel out.
    return variant.SKL_STA != 0 || variant.SKL_STP != 0 || variant.SKL_POC != 0 || variant.SKL_POP != 0;
}

bool hasMoved(const Sklad& variant) {
    // Both journal tables are passed as their common Journal type, so one search by card and
    // variant serves the two.
    const auto isIn = [&variant](Journal&& rows) { return rows.find(rows.KAV, variant.SKL_KAV, variant.SKL_IND); };
    return isIn(Denik(variant.database())) || isIn(DenikPujc(variant.database()));
}

} // namespace

void appendVariant(Sklad& variants, const QString& card, const QString& variant) {
    variants.append();
    variants.SKL_KAV = card;
    variants.SKL_IND = variant;
    variants.SKL_POC = 0;
    variants.SKL_MEN = "CZK";
    variants.SKL_KUR = 1;
}

void appendNextVariant(Sklad& variants, const QString& card) {
    Sortiment item(variants.database());
    if (!item.find(item.KAV, card)) throw Error("Nejprve je třeba vybrat sortiment !");
    // After 07 comes 08 and after 99 comes 100, since the padding sets only a least width. Whether
    // 100 is accepted depends on the size of the field, tested next.
    const QString next = text::zeroPadded(highestVariant(item.database(), card) + 1, variantWidth);
    // A longer number would be cut into one already used.
    if (next.size() > variants.SKL_IND.size()) throw Error("Karta " + card + " již nemá volné číslo varianty.");
    appendVariant(variants, item.SOR_KAV, next);
}

void deleteVariant(Sklad& variant) {
    db::Transaction transaction(variant.database());
    Sortiment item(variant.database());
    item.findForUpdate(item.KAV, variant.SKL_KAV); // no posting can come between the test and the deletion
    // The row is read again under the card's lock, because the caller's cursor may still show
    // quantities from before it. If the row has gone meanwhile, there is nothing left to delete.
    Sklad stored(variant.database());
    if (!stored.find(stored.KAV, variant.SKL_KAV, variant.SKL_IND)) return;

    const QString refusal = "Variantu " + stored.SKL_IND.get() + " nelze odstranit, protože má ";
    if (hasStock(stored)) throw Error(refusal + "zásobu");
    if (hasMoved(stored)) throw Error(refusal + "pohyb");
    variant.remove();
    transaction.commit();
}

// Two pieces at 100 and one at 130 give 330 / 3 = 110; with no stock the same two variants give
// the plain mean, 115. Stocks of 1 and -1 also add up to 0 and lead to the plain mean. A card
// without variants gives 0.
double GetAvgSklCenu(db::Database& database, const QString& card, Ledger weights) {
    double value = 0, pieces = 0, prices = 0;
    int count = 0;
    Sklad variants(database);
    for (const Sklad& variant : db::each(variants, variants.KAV, card)) {
        const double stock = weights == Ledger::Shop ? variant.SKL_STA : variant.SKL_STP;
        value += variant.SKL_SNC * stock;
        pieces += stock;
        prices += variant.SKL_SNC;
        ++count;
    }
    if (pieces != 0) return value / pieces;
    return count > 0 ? prices / count : 0;
}
