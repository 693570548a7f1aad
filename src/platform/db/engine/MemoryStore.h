#pragma once

#include "platform/db/engine/Store.h"

#include <optional>

namespace db {

/// The rows of a table in memory. A work table is mostly filled, then read in one or two orders, and then thrown
/// away, so a row is only appended when it is posted; an order is sorted when it is first read, and from then on kept
/// in step. An order that guards uniqueness is kept from the start, so that a duplicate is refused when it is posted.
/// The keys of an order are kept as cells of their forms, so that comparing two of them builds nothing.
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
    using Cells = std::vector<KeyCell>;
    struct Entry {
        Cells key;
        Row row;
    };
    using Sorted = std::vector<Entry>;
    /// Where two keys part: the first part in which they differ, and there the sign of compare(). When they agree in
    /// every part that both have, that number of parts and 0.
    struct Difference {
        qsizetype part;
        int result;
    };

    void clear();
    Sorted& sortedBy(size_t order);
    void sortEntries(size_t order, Sorted& entries) const;
    /// Where the row stands in the order.
    Cells keyOf(size_t order, const Row& row) const;
    /// A key of the order, or the prefix of one, as Schema::keyOf() gives it.
    Cells cellsOf(size_t order, const Values& key) const;
    /// Compares from part `from` on, the parts before it being taken as equal.
    Difference difference(size_t order, const Cells& a, const Cells& b, qsizetype from = 0) const;
    int compare(size_t order, const Cells& a, const Cells& b) const { return difference(order, a, b).result; }
    /// The place of the first row whose key is not before `key`, or, if `past`, of the first that is after it.
    size_t placeOf(size_t order, const Cells& key, bool past) const;
    int compareAt(size_t order, size_t place, const Cells& key) const;
    const Row& rowAt(size_t order, size_t place) const;
    size_t sizeOf(size_t order) const;
    /// The place in the sorted order of the row that has this key and id.
    size_t placeOfEntry(size_t order, const Cells& key, qint64 id) const;
    size_t placeOfId(qint64 id) const;
    void refuseDuplicate(const Row& row);
    void link(const Row& row);

    std::vector<std::vector<KeyForm>> forms_;   ///< of each part of each order
    std::vector<Row> rows_;                     ///< in the order of insertion, so by id
    std::vector<std::optional<Sorted>> sorted_; ///< of each order, once it is kept
    qint64 lastId_ = 0;
};

} // namespace db
