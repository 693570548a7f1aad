/*
 * Keeps a cursor's place as a code value and an index, so that restore() can set the order and
 * look the row up afresh.
 */
#include "core/RememberedRow.h"

bool RememberedRow::remember() {
    const db::Table& cursor = codeField().table();
    if (!cursor.hasRow()) return false;
    code_ = codeField().value();
    order_ = cursor.currentIndex();
    return true;
}

bool RememberedRow::restore() {
    db::Table& cursor = codeField().table();
    if (!code_.isValid() || cursor.isEditing()) return false;
    cursor.find(byCode_, code_);
    if (order_)
        cursor.use(*order_);
    else
        cursor.useInsertionOrder();
    return true;
}
