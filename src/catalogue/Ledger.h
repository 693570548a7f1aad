#pragma once

/// The firm keeps two sets of stock books over the same cards and variants, each with a journal of its own.
enum class Ledger {
    Shop,        ///< `Den`, `SKL_POC`, `SKL_STA`, `SOR_STA`
    RentalStore, ///< `Dep`, `SKL_POP`, `SKL_STP`, `SOR_MAJ`: all that is owned, lent pieces included
};
