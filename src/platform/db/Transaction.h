#pragma once

#include "platform/system/Messages.h"

#include <functional>
#include <optional>
#include <vector>

namespace db {

class Database;
class Table;

/// Cursors to return to their present rows and to the edits they have pending: what a transaction does for those it
/// protects when it rolls back, for work that runs inside a savepoint that its caller holds and rolls back.
class KeptRows {
public:
    /// The cursor must outlive this.
    void keep(Table& cursor);
    /// The last kept first.
    void restore() noexcept;

private:
    std::vector<std::function<void()>> undo_;
};

/// Rolls back unless committed. Inside another transaction it is a savepoint.
///
/// After a failed statement (other than a DuplicateKey) a transaction can only roll back, so work that may fail
/// without ending the whole gets a nested one. Tables in memory take no part.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    /// If this transaction rolls back, the cursor returns to its present row and to the edit it has pending, so what
    /// the user typed into a header survives a failed posting. The cursor must outlive the transaction.
    void protect(Table& cursor);

    /// When the connection is lost during the commit, the user is asked to reconnect and then told whether it was
    /// written: if so, this returns as if nothing had happened, and otherwise it throws as a failed statement does.
    void commit();
    void rollback() noexcept;

private:
    void undo() noexcept;

    Database& database_;
    std::optional<sys::MessageHold> hold_; ///< present while the transaction runs
    KeptRows protected_;
};

} // namespace db
