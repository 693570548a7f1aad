/*
 * Gathers appended rows in memory and writes them in batches of 50, with finish() writing the
 * remainder.
 */
#include "platform/db/BulkInsert.h"

#include "platform/db/engine/Cursor.h"

namespace db {

constexpr int rowsPerStatement = 50;

void BulkInsert::add() {
    if (table_.state() != State::Inserting) throw std::logic_error("no row was appended");
    waiting_ += table_.currentRow().values;
    // The values are already copied to waiting_, so cancelling loses nothing and frees the table
    // for the next append().
    table_.cancel();
    if (waiting_.size() == rowsPerStatement) flush();
}

void BulkInsert::finish() {
    flush();
    if (std::exchange(lacksIndexes_, false)) table_.cursor().store().createIndexes();
}

void BulkInsert::deferIndexes() {
    if (!std::exchange(lacksIndexes_, true)) table_.cursor().store().dropIndexes();
}

void BulkInsert::flush() {
    table_.cursor().store().insertAll(std::exchange(waiting_, {}));
}

} // namespace db
