#include "platform/db/engine/MemoryStore.h"

#include "platform/db/Errors.h"

namespace db {
namespace {

constexpr size_t byInsertion = 0;
constexpr int everything = std::numeric_limits<int>::max();

Values extended(Values key, const std::optional<Value>& part) {
    if (part) key += *part;
    return key;
}

} // namespace

MemoryStore::MemoryStore(const Table& table) : Store(table) {
    clear();
}

void MemoryStore::clear() {
    sorted_.clear();
    for (size_t order = 0; order < schema.orders.size(); ++order)
        if (order == byInsertion || schema.orders[order].isUnique)
            sorted_.emplace(order, Before{&schema.orders[order]});
}

const MemoryStore::Sorted& MemoryStore::sortedBy(size_t order) {
    const auto [entry, isNew] = sorted_.try_emplace(order, Before{&schema.orders[order]});
    Sorted& sorted = entry->second;
    if (isNew)
        for (const auto& [id, row] : sorted_.at(byInsertion))
            sorted.emplace_hint(sorted.end(), schema.keyOf(schema.orders[order], row), row);
    return sorted;
}

Rows MemoryStore::read(const Slice& slice, int limit, Locking) {
    const Sorted& sorted = sortedBy(slice.order);
    const Order& order = schema.orders[slice.order];
    const Values from = extended(slice.fixed, slice.from), to = extended(slice.fixed, slice.to);
    const bool includesFrom = !slice.from || slice.includesFrom;

    Rows rows;
    const auto collect = [&](auto at, auto end, int sign) {
        for (; at != end && rows.size() < limit && sign * order.compare(at->first, to) <= 0; ++at)
            rows += at->second;
    };
    if (slice.direction == Direction::Forward)
        collect(includesFrom ? sorted.lower_bound(from) : sorted.upper_bound(from), sorted.end(), 1);
    else
        collect(std::reverse_iterator(includesFrom ? sorted.upper_bound(from) : sorted.lower_bound(from)),
                sorted.rend(), -1);
    return rows;
}

qint64 MemoryStore::count(const Slice& slice) {
    return read(slice, everything, Locking::None).size();
}

qint64 MemoryStore::insert(const Values& values) {
    const Row row{++lastId_, values};
    refuseDuplicate(row);
    link(row);
    added();
    return row.id;
}

void MemoryStore::insertAll(const QList<Values>& rows) {
    for (const Values& values : rows)
        insert(values);
}

void MemoryStore::update(const Row& row, const std::vector<int>& columns) {
    const Rows found = read(rowWithId(row.id), 1, Locking::None);
    if (found.isEmpty()) throw RowMissing();
    Row updated = found.first();
    for (const int column : columns)
        updated.values[column] = row.values[column];
    refuseDuplicate(updated);
    unlink(found.first());
    link(updated);
    changed(row.id);
}

void MemoryStore::remove(const Slice& slice) {
    if (slice.fixed.isEmpty() && !slice.from && !slice.to)
        clear();
    else
        for (const Row& row : read(slice, everything, Locking::None))
            unlink(row);
    changed();
}

void MemoryStore::refuseDuplicate(const Row& row) const {
    for (const auto& [order, sorted] : sorted_) {
        if (!schema.orders[order].isUnique) continue;
        const auto holder = sorted.find(schema.keyOf(schema.orders[order], row));
        if (holder != sorted.end() && holder->second.id != row.id) throw DuplicateKey();
    }
}

void MemoryStore::link(const Row& row) {
    for (auto& [order, sorted] : sorted_)
        sorted.emplace_hint(sorted.end(), schema.keyOf(schema.orders[order], row), row);
}

void MemoryStore::unlink(const Row& row) {
    for (auto& [order, sorted] : sorted_)
        sorted.erase(schema.keyOf(schema.orders[order], row));
}

} // namespace db
