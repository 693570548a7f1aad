#pragma once

#include "platform/db/engine/Store.h"

#include <map>

namespace db {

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
    struct Before {
        const Order* order;
        bool operator()(const Values& a, const Values& b) const { return order->compare(a, b) < 0; }
    };

    using Sorted = std::map<Values, Row, Before>;

    void clear();
    const Sorted& sortedBy(size_t order);
    void refuseDuplicate(const Row& row) const;
    void link(const Row& row);
    void unlink(const Row& row);

    /// The rows once for each order; the copies share their values. An order that has no uniqueness to guard is kept
    /// only from its first reading on.
    std::map<size_t, Sorted> sorted_;
    qint64 lastId_ = 0;
};

} // namespace db
