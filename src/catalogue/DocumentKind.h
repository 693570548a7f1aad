#pragma once

/// The documents whose lines are journal rows. Each kind has a number series of its own.
enum class DocumentKind {
    Receipt = 1, ///< from another branch of the firm
    Issue,       ///< to another branch of the firm
    Delivery,
    SupplierReturn,
    Sale,
    CashReceipt,
    CreditNote,
};
