#pragma once

// A repair shop is either a customer's branch ("1"), to which damaged pieces are lent, or one of the firm's own
// units ("2").

#include <QString>

struct Opravny;

struct RepairShopType {
    static inline const QString external = "1";
    static inline const QString internal = "2";
};

/// Posts the shop that the cursor is editing, with only the fields of its type filled. A new shop takes the next
/// code in the same transaction, so that a failure leaves the counter as it was. Throws an Error when the codes are
/// used up.
void ZapisOpravny(Opravny& shop);
