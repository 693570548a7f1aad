/*
 * Holds a table's rows in one vector by ascending id and, beside it, copies of them sorted by the
 * keys of the table's other orders. Order 0 is that vector itself, so loops over the sorted copies
 * start at 1. A read turns the slice's bounds into keys, finds its start by binary search and
 * walks until the far bound or the limit. Inserts and updates look for duplicates before they
 * store a row, then keep in step the sorted copies that exist. A missing copy is built by the
 * first read that needs it.
 */
#include "platform/db/engine/MemoryStore.h"

#include "platform/db/Errors.h"

#include <algorithm>

namespace db {
namespace {

constexpr size_t byInsertion = 0;
constexpr int everything = std::numeric_limits<int>::max();

// With fixed values {7} and a bound of 3 this gives {7, 3}; without a bound it stays {7}, a prefix
// that compares equal to each row beginning with 7.
Values extended(Values key, const std::optional<Value>& part) {
    if (part) key += *part;
    return key;
}

} // namespace

MemoryStore::MemoryStore(const Table& table) : Store(table) {
    for (const Order& order : schema.orders) {
        std::vector<KeyForm>& forms = forms_.emplace_back();
        for (const OrderPart& part : order.parts)
            forms.push_back(schema.formOf(part.key));
    }
    clear();
}

// lastId_ is not set back, so ids given out before the table was emptied do not return.
void MemoryStore::clear() {
    rows_.clear();
    sorted_.assign(schema.orders.size(), std::nullopt);
    for (size_t order = 1; order < schema.orders.size(); ++order)
        if (schema.orders[order].isUnique) sorted_[order].emplace();
}

MemoryStore::Cells MemoryStore::keyOf(size_t order, const Row& row) const {
    const std::vector<OrderPart>& parts = schema.orders[order].parts;
    Cells key(parts.size());
    for (size_t part = 0; part < parts.size(); ++part) {
        const Key& partKey = parts[part].key;
        if (partKey.column == rowIdColumn)
            key[part].whole = row.id;
        else
            schema.keyOf(partKey, row.values[partKey.column], key[part]);
    }
    return key;
}

MemoryStore::Cells MemoryStore::cellsOf(size_t order, const Values& values) const {
    const std::vector<KeyForm>& forms = forms_[order];
    Cells key(std::min(size_t(values.size()), forms.size()));
    for (size_t part = 0; part < key.size(); ++part) {
        const Value& value = values[qsizetype(part)];
        switch (forms[part]) {
        case KeyForm::Text: key[part].text = value.toString(); break;
        case KeyForm::Real: key[part].real = value.toDouble(); break;
        case KeyForm::Whole: key[part].whole = value.toLongLong(); break;
        }
    }
    return key;
}

MemoryStore::Difference MemoryStore::difference(size_t order, const Cells& a, const Cells& b, qsizetype from) const {
    const std::vector<KeyForm>& forms = forms_[order];
    const std::vector<OrderPart>& parts = schema.orders[order].parts;
    const auto common = qsizetype(std::min(a.size(), b.size()));
    // In a descending part, 9 against 4 compares as greater but is returned as less, so 9 stands
    // first.
    for (qsizetype part = from; part < common; ++part)
        if (const int result = a[size_t(part)].compare(b[size_t(part)], forms[size_t(part)]))
            return {part, parts[size_t(part)].isDescending ? -result : result};
    return {common, 0};
}

MemoryStore::Sorted& MemoryStore::sortedBy(size_t order) {
    std::optional<Sorted>& sorted = sorted_[order];
    if (!sorted) {
        Sorted& entries = sorted.emplace();
        entries.reserve(rows_.size());
        for (const Row& row : rows_)
            entries.push_back({keyOf(order, row), row});
        sortEntries(order, entries);
    }
    return *sorted;
}

void MemoryStore::sortEntries(size_t order, Sorted& entries) const {
    // A table is often filled in an order that begins as this one does (by card, say), or in this very order. One look
    // at each row finds how many first parts are in order already; then only the rows that agree in those parts are
    // sorted among themselves, by the parts after them.
    auto ordered = qsizetype(forms_[order].size());
    // Keys (1,5), (1,2), (2,0) fall at part 1 between the first two, so `ordered` becomes 1 and
    // only those two change places, by part 1. A fall at part 0 makes it 0, and all entries form
    // one run.
    for (size_t place = 1; place < entries.size() && ordered > 0; ++place)
        if (const auto [part, result] = difference(order, entries[place - 1].key, entries[place].key); result > 0)
            ordered = std::min(ordered, part);
    if (ordered == qsizetype(forms_[order].size())) return;
    const auto before = [&](const Entry& a, const Entry& b) {
        return difference(order, a.key, b.key, ordered).result < 0;
    };
    for (auto run = entries.begin(); run != entries.end();) {
        auto end = std::next(run);
        while (end != entries.end() && difference(order, run->key, end->key).part >= ordered)
            ++end;
        std::sort(run, end, before);
        run = end;
    }
}

int MemoryStore::compareAt(size_t order, size_t place, const Cells& key) const {
    if (order == byInsertion) {
        // An empty key equals every row, which lets a slice without bounds cover the table. The
        // ids are compared rather than subtracted, so nothing can overflow.
        if (key.empty()) return 0;
        const qint64 id = rows_[place].id, other = key.front().whole;
        return (id > other) - (id < other);
    }
    return compare(order, (*sorted_[order])[place].key, key);
}

const Row& MemoryStore::rowAt(size_t order, size_t place) const {
    return order == byInsertion ? rows_[place] : (*sorted_[order])[place].row;
}

// Except for order 0, the sorted copy must exist here and in rowAt() and compareAt(), since the
// optional is read without a check; read() sees to it with sortedBy().
size_t MemoryStore::sizeOf(size_t order) const {
    return order == byInsertion ? rows_.size() : sorted_[order]->size();
}

// Among keys 2, 4, 4, 7 a search for 4 gives place 1, or 3 with `past`; when no row qualifies, the
// result is the size of the order.
size_t MemoryStore::placeOf(size_t order, const Cells& key, bool past) const {
    size_t low = 0, high = sizeOf(order);
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const int place = compareAt(order, middle, key);
        if (place < 0 || (past && place == 0))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

size_t MemoryStore::placeOfEntry(size_t order, const Cells& key, qint64 id) const {
    const Sorted& entries = *sorted_[order];
    // Rows may share a key, so the search starts at the first of them and the id decides.
    for (size_t place = placeOf(order, key, false); place < entries.size(); ++place)
        if (entries[place].row.id == id) return place;
    throw std::logic_error("a row in memory is missing from one of its orders");
}

size_t MemoryStore::placeOfId(qint64 id) const {
    const auto place = std::ranges::lower_bound(rows_, id, {}, &Row::id);
    return place != rows_.end() && place->id == id ? size_t(place - rows_.begin()) : rows_.size();
}

Rows MemoryStore::read(const Slice& slice, int limit, Locking) {
    const auto order = size_t(slice.order);
    if (order != byInsertion) sortedBy(order);
    const Cells from = cellsOf(order, extended(slice.fixed, slice.from)),
                to = cellsOf(order, extended(slice.fixed, slice.to));
    // Without a starting bound `from` is only the fixed prefix; excluding it would skip every row
    // of the slice.
    const bool includesFrom = !slice.from || slice.includesFrom;

    Rows rows;
    if (slice.direction == Direction::Forward) {
        for (size_t place = placeOf(order, from, !includesFrom);
             place < sizeOf(order) && rows.size() < limit && compareAt(order, place, to) <= 0; ++place)
            rows += rowAt(order, place);
    } else {
        // `place` is one past the row to be read. From 4 among 2, 4, 4, 7 it starts at 3 if 4 is
        // included, else at 1, and the test for 0 keeps the unsigned index from wrapping.
        for (size_t place = placeOf(order, from, includesFrom);
             place > 0 && rows.size() < limit && compareAt(order, place - 1, to) >= 0; --place)
            rows += rowAt(order, place - 1);
    }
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
    // Sorting once after many rows costs less than keeping the orders in step row by row.
    for (size_t order = 1; order < sorted_.size(); ++order)
        if (!schema.orders[order].isUnique) sorted_[order].reset();
    for (const Values& values : rows) {
        const Row row{++lastId_, values};
        refuseDuplicate(row);
        link(row);
    }
    added();
}

void MemoryStore::update(const Row& row, const std::vector<int>& columns) {
    const size_t place = placeOfId(row.id);
    if (place == rows_.size()) throw RowMissing();
    const Row& stored = rows_[place];
    Row updated = stored;
    for (const int column : columns)
        updated.values[column] = row.values[column];
    // Checked before anything is changed, so a refused update leaves the rows and their orders as
    // they were.
    refuseDuplicate(updated);
    for (size_t order = 1; order < sorted_.size(); ++order) {
        if (!sorted_[order]) continue;
        Sorted& entries = *sorted_[order];
        Cells before = keyOf(order, stored), after = keyOf(order, updated);
        const size_t at = placeOfEntry(order, before, row.id);
        if (before.size() == after.size() && compare(order, before, after) == 0) {
            entries[at].row = updated;
        } else {
            // The old entry goes first, so the place found next is right for the shortened vector.
            entries.erase(entries.begin() + qsizetype(at));
            const size_t to = placeOf(order, after, true);
            entries.insert(entries.begin() + qsizetype(to), {std::move(after), updated});
        }
    }
    // Last, because `stored` refers to this row and must yield the old key for each order above.
    rows_[place] = std::move(updated);
    changed(row.id);
}

void MemoryStore::remove(const Slice& slice) {
    if (slice.fixed.isEmpty() && !slice.from && !slice.to) {
        clear();
    } else {
        std::vector<qint64> gone;
        for (const Row& row : read(slice, everything, Locking::None))
            gone.push_back(row.id);
        // read() returns rows in the slice's order, but the binary search needs ascending ids.
        std::ranges::sort(gone);
        const auto isGone = [&](qint64 id) { return std::ranges::binary_search(gone, id); };
        std::erase_if(rows_, [&](const Row& row) { return isGone(row.id); });
        for (std::optional<Sorted>& entries : sorted_)
            if (entries) std::erase_if(*entries, [&](const Entry& entry) { return isGone(entry.row.id); });
    }
    changed();
}

void MemoryStore::refuseDuplicate(const Row& row) {
    for (size_t order = 1; order < sorted_.size(); ++order) {
        if (!sorted_[order] || !schema.orders[order].isUnique) continue;
        const Sorted& entries = *sorted_[order];
        const Cells key = keyOf(order, row);
        const size_t place = placeOf(order, key, false);
        // An update meets the row's own entry when its key is unchanged, hence the look at the id.
        // One entry is enough to check, as a unique order holds no key twice.
        if (place < entries.size() && compareAt(order, place, key) == 0 && entries[place].row.id != row.id)
            throw DuplicateKey();
    }
}

void MemoryStore::link(const Row& row) {
    rows_.push_back(row);
    for (size_t order = 1; order < sorted_.size(); ++order) {
        if (!sorted_[order]) continue;
        Cells key = keyOf(order, row);
        const size_t place = placeOf(order, key, true);
        sorted_[order]->insert(sorted_[order]->begin() + qsizetype(place), {std::move(key), row});
    }
}

} // namespace db
