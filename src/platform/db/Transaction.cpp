#include "platform/db/Transaction.h"

#include "platform/db/Errors.h"
#include "platform/db/Table.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/engine/Store.h"

namespace db {
namespace {

/// A watcher that shows a row in edit reads it again when it is told of a rollback, and that fails if the rollback
/// was for a lost connection. The caller already has the first failure in hand, and the row is read at its next use.
void despiteWatchers(const std::function<void()>& step) noexcept {
    try {
        step();
    } catch (const Failure&) {
    }
}

} // namespace

void KeptRows::keep(Table& cursor) {
    undo_.push_back(cursor.undoToPresent());
}

void KeptRows::restore() noexcept {
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo)
        despiteWatchers(*undo);
}

Transaction::Transaction(Database& database) : database_(database) {
    database_.connection_->begin();
    hold_.emplace();
}

Transaction::~Transaction() {
    rollback();
}

void Transaction::protect(Table& cursor) {
    protected_.keep(cursor);
}

void Transaction::commit() {
    if (!hold_) throw std::logic_error("the transaction has ended");
    try {
        database_.connection_->commit();
    } catch (const CommitInDoubt&) {
        // Now that messages may be shown the user is asked to reconnect, and the database tells what became of it.
        hold_.reset();
        try {
            if (database_.connection_->wasCommitted()) {
                sys::showMessage(Connection::commitWasWritten());
                return;
            }
        } catch (const Failure&) {
            undo();
            throw;
        }
        undo();
        throw Failure("Spojení se serverem bylo přerušeno. Poslední změna nebyla zapsána.");
    }
    hold_.reset();
}

void Transaction::rollback() noexcept {
    if (!hold_) return;
    database_.connection_->rollback();
    undo();
    hold_.reset();
}

void Transaction::undo() noexcept {
    protected_.restore();
    for (const auto& named : database_.stores_)
        despiteWatchers([&] { named.second->changed(); });
}

} // namespace db
