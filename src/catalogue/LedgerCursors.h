#pragma once

#include "catalogue/Ledger.h"
#include "core/tables/Stock.h"

#include <memory>

std::unique_ptr<Journal> journalOf(db::Database& database, Ledger ledger);

/// Cursors on the three tables of a ledger, and the fields in which the two ledgers differ.
struct LedgerCursors {
    /// Given `lockedItem`, a card's row that the caller holds (such as one of LockedCards), `item` is that row.
    LedgerCursors(db::Database& database, Ledger ledger, Sortiment* lockedItem = nullptr);

    const Ledger ledger;
    const std::unique_ptr<Sortiment> ownItem; ///< null on the caller's row
    Sortiment& item;
    Sklad variant;
    const std::unique_ptr<Journal> journal;

    db::Number& opening; ///< the variant's stock at the start of the year
    db::Number& balance; ///< the variant's stock now
    db::Number& total;   ///< the card's stock now
};
