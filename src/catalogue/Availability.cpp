/*
 * Tells whether stock suffices for a change, and counts what the stock was on a given day. The
 * checks read stored balances of variants and cards and, when too little is left, show the user
 * how much there is; they reserve nothing, so the caller still has to post the change. The counts
 * add journal rows to an opening balance instead. Only cardStockAt writes: it stores a corrected
 * total.
 */
#include "catalogue/Availability.h"

#include "catalogue/Attempt.h"
#include "catalogue/LedgerCursors.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"

namespace {

constexpr auto onlyInShop = "Na skladě je pouze ";
constexpr auto onlyFreeInShop = "Na skladě je volných pouze ";
constexpr auto onlyInStore = "Na skladě Brelinda je pouze ";
constexpr auto onlyFreeInStore = "Na skladě Brelinda je pouze volných";

// Decides by what would remain, but tells the user a different number, the pieces available.
// Exactly zero remaining is enough.
bool suffices(double remaining, const char* thereIsOnly, double pieces) {
    if (remaining >= 0) return true;
    sys::showMessage(thereIsOnly + text::general(pieces) + " kusů !");
    return false;
}

/// Nothing for a card without variants.
std::optional<double> stockOfVariants(db::Database& database, db::Number Sklad::*balance, const QString& card) {
    // The sum stays empty until the first variant is met, which lets callers tell a card without
    // variants from one whose balances add up to 0.
    Sklad variants(database);
    std::optional<double> sum;
    for (const Sklad& variant : db::each(variants, variants.KAV, card))
        sum = sum.value_or(0) + variant.*balance;
    return sum;
}

/// Of the current variant. The journal is in the order of posting, and the first row of a later day ends the count.
double stockAt(LedgerCursors& books, QDate day) {
    Journal& journal = *books.journal;
    double stock = books.opening;
    // With an opening 10 and rows of +5 on the 1st, -3 on the 2nd and +4 on the 3rd, the count for
    // the 2nd is 12: rows of the day itself belong to it.
    for (const Journal& row : db::each(journal, journal.KAV, books.variant.SKL_KAV, books.variant.SKL_IND)) {
        if (row.DEN_DAT.get() > day) break;
        stock += row.DEN_KUS;
    }
    return stock;
}

double stockOfVariantsAt(LedgerCursors& books, const QString& card, QDate day) {
    double stock = 0;
    // The loop variable is unused because the walk moves books.variant itself, and stockAt reads
    // its key and opening balance from there. A separate cursor would count the same variant again
    // and again.
    for ([[maybe_unused]] const Sklad& variant : db::each(books.variant, books.variant.KAV, card))
        stock += stockAt(books, day);
    return stock;
}

} // namespace

bool countLeavesStock(double remaining, double stock, const QString& thereIsOnly) {
    if (remaining >= 0) return true;
    sys::showMessage(thereIsOnly + text::general(stock) + " kusů");
    return false;
}

// The change is negative for pieces going out, and own affects only the message. Raising a line
// from 2 to 8 pieces with 5 in stock means change -6 and own 2: 5 - 6 is below zero, and the
// message names 7. An unknown variant gives false without a message.
bool KontrolaStavu(db::Database& database, const QString& card, const QString& variant, double change, double own) {
    Sklad stock(database);
    return stock.find(stock.KAV, card, variant) && suffices(stock.SKL_STA + change, onlyInShop, stock.SKL_STA + own);
}

// The variant's balance is checked before the card's SOR_DIS, and the first failure ends the
// chain, so the user sees at most one message.
bool KontrolaStavuFree(db::Database& database, const QString& card, const QString& variant, double change, double own) {
    Sortiment item(database);
    return item.find(item.KAV, card) && KontrolaStavu(database, card, variant, change, own) &&
           suffices(item.SOR_DIS + change, onlyFreeInShop, item.SOR_DIS + own);
}

bool KontrolaStavuKarta(db::Database& database, const QString& card, double change, double own) {
    const auto stock = stockOfVariants(database, &Sklad::SKL_STA, card);
    return stock && suffices(*stock + change, onlyInShop, *stock + own);
}

bool KontrolaStavuPujc(db::Database& database, const QString& card, const QString& variant, double change, double own) {
    Sklad stock(database);
    return stock.find(stock.KAV, card, variant) && suffices(stock.SKL_STP + change, onlyInStore, stock.SKL_STP + own);
}

// Blocked pieces come off the sum before the change is added: 10 in stock, 4 blocked and a change
// of -7 leave -1, which is refused.
bool KontrolaStavuKartaPujc(db::Database& database, const QString& card, double change, double own, double blocked,
                            double ownBlocked) {
    const auto stock = stockOfVariants(database, &Sklad::SKL_STP, card);
    return stock && suffices(*stock - blocked + change, onlyFreeInStore, *stock + own - ownBlocked);
}

bool variantsCoverPujc(db::Database& database, const QString& card, double count) {
    Sklad variants(database);
    double held = 0;
    // Variants below zero are skipped, not set off against the others: balances of 5, -2 and 3
    // cover 8 pieces, not 6.
    for (const Sklad& variant : db::each(variants, variants.KAV, card))
        if (variant.SKL_STP > 0) held += variant.SKL_STP;
    return suffices(held - count, onlyInStore, held);
}

// Reads the row the caller has already loaded, so the answer is only as fresh as that row.
bool checkFreePieces(const Sortiment& item, double count) {
    return suffices(item.SOR_VOL - count, onlyFreeInStore, item.SOR_VOL);
}

double KartaZasoba(db::Database& database, const QString& card) {
    return stockOfVariants(database, &Sklad::SKL_STA, card).value_or(0);
}

double KartaZasobaPujc(db::Database& database, const QString& card) {
    return stockOfVariants(database, &Sklad::SKL_STP, card).value_or(0);
}

double variantStockAt(db::Database& database, Ledger ledger, const QString& card, const QString& variant, QDate day) {
    LedgerCursors books(database, ledger);
    return books.variant.find(books.variant.KAV, card, variant) ? stockAt(books, day) : 0;
}

double cardStockAt(db::Database& database, Ledger ledger, const QString& card, QDate day) {
    LedgerCursors books(database, ledger);
    if (!books.item.find(books.item.KAV, card)) return 0;
    double stock = stockOfVariantsAt(books, card, day);
    // The stored total is the present one, so only a count for today can be compared with it; a
    // count for another day is returned as it is.
    if (day != sys::today() || stock == books.total) return stock;

    // Counted again under the lock: the difference may be a posting that another station has just made.
    attempt(database, [&] {
        // New cursors are used so that rows are read again inside the transaction, and the card is
        // locked before its variants are counted. If the attempt fails, the total stays unchanged
        // and the caller still gets the latest count made.
        LedgerCursors locked(database, ledger);
        if (!locked.item.findForUpdate(locked.item.KAV, card)) return false;
        stock = stockOfVariantsAt(locked, card, day);
        locked.total = stock;
        locked.item.post();
        return true;
    });
    return stock;
}
