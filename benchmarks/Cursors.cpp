/*
 * Measures the table cursor in three uses: walking a range, searching for exact keys, and stepping
 * back from the end. The first two race it against prepared SELECTs on the same database. The
 * third runs the same cursor code on a large and a small table, so its ratio shows how the cost
 * grows with the number of rows.
 */
#include "Entries.h"
#include "platform/db/Walk.h"
#include "platform/text/Strings.h"

namespace bench {
namespace {

const QString selectEntries = "SELECT id, number, batch, title, day, pieces, price FROM entries ";

/// A cursor walks 200,000 rows. Floor: one SELECT.
const Benchmark scan("scan", [](const Site& site) {
    const db::Settings settings = databaseOfEntries(site, manyEntries);
    // Both bounds are included, which makes 200,000 rows. They are text, so they need the same ten
    // digits as the stored numbers to sort like them.
    const QString from = text::zeroPadded(400'000, 10), to = text::zeroPadded(599'999, 10);
    db::Database database(settings);
    const PlainClient plain(settings);
    PlainStatement query = plain.prepare(selectEntries + "WHERE number_key BETWEEN ? AND ? ORDER BY number_key");
    const auto walk = [&] {
        Entries entries(database);
        entries.setRangeBetween(entries.byNumber, {from}, {to});
        for (const auto& entry : db::each(entries))
            for (const db::Field* field : entry.fields())
                field->value();
    };
    return race(
        walk,
        [&] {
            query.run({from, to});
        },
        25);
});

/// 5,000 exact searches. Floor: a prepared SELECT for each.
const Benchmark seek("seek", [](const Site& site) {
    const db::Settings settings = databaseOfEntries(site, manyEntries);
    QStringList numbers;
    // 7919 shares no factor with a million, so the 5,000 numbers all differ and lie scattered:
    // search 1 looks for 7919, search 127 for 5713.
    for (qint64 search = 0; search < 5'000; ++search)
        numbers << text::zeroPadded(search * 7919 % manyEntries, 10);
    db::Database database(settings);
    Entries entry(database);
    const PlainClient plain(settings);
    PlainStatement query = plain.prepare(selectEntries + "WHERE number_key = ?");
    return race(
        [&] {
            for (const QString& number : numbers)
                if (!entry.find(entry.byNumber, number)) throw Error("No entry " + number);
        },
        [&] {
            for (const QString& number : numbers)
                query.run({number});
        },
        31); // its rounds vary by half on PostgreSQL
});

void openAndStepBack(db::Database& database) {
    for (int time = 0; time < 100; ++time) {
        // A new cursor each time, so that opening it is measured too. The last batch holds 100
        // rows even in the small table, so 30 steps stay among equal keys.
        Entries entries(database);
        entries.use(entries.byBatch);
        entries.last();
        for (int step = 0; step < 30; ++step)
            entries.prior();
    }
}

/// Open, go to the last row and step back 30 among 100,000 equal keys, 100 times. Floor: the same on 1,000 rows.
const Benchmark last("last", [](const Site& site) {
    db::Database large(databaseOfEntries(site, manyEntries)), small(databaseOfEntries(site, fewEntries));
    return race([&] { openAndStepBack(large); }, [&] { openAndStepBack(small); });
});

} // namespace
} // namespace bench
