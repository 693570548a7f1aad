#pragma once

#include "platform/db/engine/Store.h"

#include <map>

namespace db {

/// The rows of a table in memory. A work table is mostly filled, then read in one or two orders, and then thrown
/// away, so a row is only appended when it is posted; an order is sorted when it is first read, and from then on kept
/// in step. An order that guards uniqueness is kept from the start, so that a duplicate is refused when it is posted.
class MemoryStore : public Store {
public:
    explicit MemoryStore(const Table& table);

    void create() override {}
    Rows read(const Slice& slice, int limit, Locking locking) override;
    qint64 count(const Slice& slice) override;
    qint64 insert(const Values& values) override;
    void insertAll(const QList<Values>& rows) override;
    void update(const Row& row, const std::vector<int>& columns) override;
    void remove(const Slice& slice) override;

private:
    struct Entry {
        Values key;
        Row row;
    };
    using Sorted = std::vector<Entry>;

    void clear();
    Sorted& sortedBy(size_t order);
    static void sortEntries(const Order& order, Sorted& entries);
    /// The place of the first row whose key is not before `key`, or, if `past`, of the first that is after it.
    size_t placeOf(size_t order, const Values& key, bool past);
    int compareAt(size_t order, size_t place, const Values& key) const;
    const Row& rowAt(size_t order, size_t place) const;
    size_t sizeOf(size_t order) const;
    /// The place in the sorted order of the row that has this key and id.
    size_t placeOfEntry(size_t order, const Values& key, qint64 id);
    size_t placeOfId(qint64 id) const;
    void refuseDuplicate(const Row& row);
    void link(const Row& row);

    std::vector<Row> rows_; ///< in the order of insertion, so by id
    std::map<size_t, Sorted> sorted_;
    qint64 lastId_ = 0;
};

} // namespace db
