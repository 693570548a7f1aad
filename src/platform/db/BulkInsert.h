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

private:
    Table& table_;
    QList<Values> waiting_;
};

} // namespace db
