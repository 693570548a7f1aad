#pragma once

#include "Bench.h"
#include "platform/db/Table.h"

namespace bench {

/// A table like a journal, for measuring cursors and lists.
struct Entries : db::Table {
    explicit Entries(db::Database& database) : Table(database, "entries") {}

    db::Text number{this, "number", 10, "Doklad"};
    db::Text batch{this, "batch", 3, "Dávka"};
    db::Text title{this, "title", 30, "Název"};
    db::Date day{this, "day", "Datum"};
    db::Number pieces{this, "pieces", "Kusy"};
    db::Number price{this, "price", "Cena", "#,##0.00"};

    db::Index byNumber{this, "number", {number}, db::Unique};
    db::Index byBatch{this, "batch", {batch}}; ///< ten values, each on a tenth of the rows
};

constexpr int manyEntries = 1'000'000;
constexpr int fewEntries = 1'000;

/// A database with that many entries, numbered from "0000000000".
db::Settings databaseOfEntries(const Site& site, int rows);

} // namespace bench
