#pragma once

#include "platform/db/Table.h"

namespace db {

/// Inserts many rows with few statements. Fill each row after append() as usual, but call add() instead of post(),
/// and finish() at the end. Use it inside a transaction. The cursor does not move.
class BulkInsert {
public:
    explicit BulkInsert(Table& table) : table_(table) {}

    void add();
    void finish();

    /// Drops the table's indexes until finish(). Building them anew is far quicker than keeping them through
    /// hundreds of thousands of rows.
    void deferIndexes();

private:
    void flush();

    Table& table_;
    QList<Values> waiting_;
    bool lacksIndexes_ = false;
};

} // namespace db
