#include "platform/db/Transaction.h"

#include "platform/db/Table.h"
#include "platform/db/engine/Connection.h"

namespace db {

Transaction::Transaction(Database& database) : database_(database) {
    database_.connection_->begin();
    hold_.emplace();
}

Transaction::~Transaction() {
    rollback();
}

void Transaction::protect(Table& cursor) {
    undo_.push_back(cursor.undoToPresent());
}

void Transaction::commit() {
    if (!hold_) throw std::logic_error("the transaction has ended");
    database_.connection_->commit();
    hold_.reset();
}

void Transaction::rollback() noexcept {
    if (!hold_) return;
    database_.connection_->rollback();
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo)
        (*undo)();
    database_.everythingChanged();
    hold_.reset();
}

} // namespace db
