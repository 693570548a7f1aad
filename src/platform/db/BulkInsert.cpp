#include "platform/db/BulkInsert.h"

#include "platform/db/engine/Cursor.h"

namespace db {

constexpr int rowsPerStatement = 50;

void BulkInsert::add() {
    if (table_.state() != State::Inserting) throw std::logic_error("no row was appended");
    waiting_ += table_.currentRow().values;
    table_.cancel();
    if (waiting_.size() == rowsPerStatement) finish();
}

void BulkInsert::finish() {
    table_.cursor().store().insertAll(std::exchange(waiting_, {}));
}

} // namespace db
