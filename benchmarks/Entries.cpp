/*
 * Fills a kept database with entries whose values follow from the row number alone, so both
 * engines hold the same rows.
 */
#include "Entries.h"

#include "platform/db/BulkInsert.h"
#include "platform/text/Strings.h"

namespace bench {

db::Settings databaseOfEntries(const Site& site, int rows) {
    return site.keptDatabase("entries" + QString::number(rows), [rows](db::Database& database) {
        Entries entry(database);
        entry.create();
        db::BulkInsert bulk(entry);
        for (int row = 0; row < rows; ++row) {
            entry.append();
            entry.number = text::zeroPadded(row, 10);
            // Needs at least ten rows, or the divisor would be zero. Of 1,000 rows each hundred
            // share a batch, and row 250 gets "002".
            entry.batch = text::zeroPadded(row / (rows / 10), 3);
            entry.title = "Stěnové bednění " + QString::number(row % 977);
            entry.day = QDate(2020, 1, 1).addDays(row % 1500);
            entry.pieces = row % 40;
            entry.price = row % 9000 / 4.0;
            bulk.add();
        }
        bulk.finish();
    });
}

} // namespace bench
