/*
 * Picks the journal and the stock fields of one ledger once, at construction, so that posting code
 * can change a balance through the same references in either.
 */
#include "catalogue/LedgerCursors.h"

std::unique_ptr<Journal> journalOf(db::Database& database, Ledger ledger) {
    if (ledger == Ledger::Shop) return std::make_unique<Denik>(database);
    return std::make_unique<DenikPujc>(database);
}

// The references point into item and variant, which are therefore declared, and so initialised,
// before them.
LedgerCursors::LedgerCursors(db::Database& database, Ledger ledger, Sortiment* lockedItem)
    : ledger(ledger), ownItem(lockedItem ? nullptr : std::make_unique<Sortiment>(database)),
      item(lockedItem ? *lockedItem : *ownItem), variant(database), journal(journalOf(database, ledger)),
      opening(ledger == Ledger::Shop ? variant.SKL_POC : variant.SKL_POP),
      balance(ledger == Ledger::Shop ? variant.SKL_STA : variant.SKL_STP),
      total(ledger == Ledger::Shop ? item.SOR_STA : item.SOR_MAJ) {}
