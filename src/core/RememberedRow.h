#pragma once

#include "platform/db/Table.h"

/// A row and the order it was seen in. It is kept by its code, so it is found again in another warehouse too.
class RememberedRow {
public:
    /// `byCode` is the unique index, on one field, of the cursor to remember.
    explicit RememberedRow(const db::Index& byCode) : byCode_(byCode) {}

    /// False, and what was remembered before stays, when the cursor has no row.
    bool remember();
    /// Remembers the order alone. The index may be that of another cursor on the table.
    void rememberOrder(const db::Index& order) { order_ = codeField().table().index(order.name()); }
    /// Returns to the order and, if it still exists, to the row. False when nothing has been remembered.
    bool restore();

private:
    const db::Field& codeField() const { return *byCode_.fields().front().field; }

    const db::Index& byCode_;
    db::Value code_;
    const db::Index* order_ = nullptr;
};
