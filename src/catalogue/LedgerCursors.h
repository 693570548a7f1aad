#pragma once

#include "catalogue/Ledger.h"
#include "core/tables/Stock.h"

#include <memory>

std::unique_ptr<Journal> journalOf(db::Database& database, Ledger ledger);

/// Cursors on the three tables of a ledger, and the fields in which the two ledgers differ.
struct LedgerCursors {
    LedgerCursors(db::Database& database, Ledger ledger);

    const Ledger ledger;
    Sortiment item;
    Sklad variant;
    const std::unique_ptr<Journal> journal;

    db::Number& opening; ///< the variant's stock at the start of the year
    db::Number& balance; ///< the variant's stock now
    db::Number& total;   ///< the card's stock now
};
