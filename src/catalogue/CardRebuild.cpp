#include "catalogue/CardRebuild.h"

#include "catalogue/Attempt.h"
#include "catalogue/LedgerCursors.h"
#include "platform/db/Walk.h"
#include "platform/system/Progress.h"
#include "platform/text/Numbers.h"

namespace {

/// Adds row by row, as the writers did, so that fractions come to exactly the same balance. A SUM need not.
double balanceByJournal(LedgerCursors& books) {
    Journal& journal = *books.journal;
    journal.setRange(journal.KAV, books.variant.SKL_KAV, books.variant.SKL_IND);
    sys::Progress progress(sys::Work::Posting, "Název sortimentu " + books.item.SOR_NAC.get(), journal.count());
    double balance = books.opening;
    for (const Journal& row : db::each(journal)) {
        balance += row.DEN_KUS;
        progress.step();
    }
    return balance;
}

} // namespace

bool rebuildCard(db::Database& database, Ledger ledger, const QString& card) {
    return attempt(database, [&] {
        LedgerCursors books(database, ledger);
        if (!books.item.findForUpdate(books.item.KAV, card)) return false;

        // The shop keeps no stock of what is not a stock item; the rental store owns whole pieces.
        const bool isShop = ledger == Ledger::Shop;
        double total = 0;
        for (Sklad& variant : db::each(books.variant, books.variant.KAV, card)) {
            const double balance = isShop && !books.item.SOR_SKL ? 0 : balanceByJournal(books);
            if (books.balance != balance) {
                variant.edit();
                books.balance = balance;
                variant.post();
            }
            total += isShop ? balance : text::roundHalfEven(balance);
        }
        if (books.total != total) books.total = total;
        books.item.post();
        return true;
    });
}
