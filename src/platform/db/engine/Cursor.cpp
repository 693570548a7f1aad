/*
 * Walks the rows of a store in one of its orders, within an optional range and filter, and keeps
 * its place while rows are written or deleted. Walks and key searches end in gather(), which lets
 * read() turn bounds and a starting row into slices for the store and then drops what the filter
 * refuses. row_ is the place, and ahead_ holds rows already read beyond it, good only for the same
 * direction, range, filter and store version. row() compares version_ and generation_ with the
 * store's and has catchUp() repair the place before a row is given out or a step is made.
 */
#include "platform/db/engine/Cursor.h"

namespace db {
namespace {

constexpr int firstBlock = 16;
constexpr int largestBlock = 1024;
const Row noRow;

/// Blocks come in few sizes, because each size is a prepared statement of its own.
int blockFor(int rows) {
    // The sizes are 1, 4, 16, 64, 256 and 1024: 17 rows ask for 64, while 5000 are cut to 1024, so
    // a caller that needs more must read again.
    int size = 1;
    while (size < std::min(rows, largestBlock))
        size *= 4;
    return size;
}

bool isPrefixOf(const Values& prefix, const Values& key) {
    return prefix.size() <= key.size() && std::equal(prefix.begin(), prefix.end(), key.begin());
}

} // namespace

Cursor::Cursor(Store& store) : store_(store), generation_(store.generation()) {}

// A version_ emptied by returnTo() differs from every version, so that row is read again here. For
// a deleted row the caller gets noRow, while row_ keeps the key from which step() goes on.
const Row& Cursor::row() {
    if (!isPlaced_ || version_ != store_.version()) catchUp();
    return isGone_ ? noRow : row_;
}

void Cursor::catchUp() {
    if (!isPlaced_ || row_.id == 0 || generation_ != store_.generation()) {
        start(Direction::Forward);
    } else if (version_ && !store_.mayHaveChanged(row_.id, *version_)) {
        // Only other rows were written: this one stands, but those read ahead may not.
        ahead_ = {};
        version_ = store_.version();
    } else {
        reread(Locking::None);
    }
}

// Empties ahead_, so a caller with rows to keep must set it afterwards, as start() and wrote() do.
void Cursor::standOn(const Row& row) {
    row_ = row;
    isPlaced_ = true;
    isGone_ = false;
    ahead_ = {};
    version_ = store_.version();
    generation_ = store_.generation();
}

bool Cursor::standOnFirstOf(const Rows& rows) {
    if (!rows.isEmpty()) standOn(rows.first());
    return !rows.isEmpty();
}

// ---- Order, range and filter

void Cursor::reset() {
    order_ = 0;
    range_ = {};
    filter_ = {};
    isPlaced_ = false;
}

/// Before a range or filter goes, "the first row" must become a definite one.
void Cursor::holdRow() {
    if (!isPlaced_ && (filter_ || !range_.lower.isEmpty() || !range_.upper.isEmpty())) catchUp();
    // A cursor that found nothing has no place to hold, so it counts as standing on the first row
    // again.
    if (row_.id == 0) isPlaced_ = false;
    ahead_ = {};
}

void Cursor::setOrder(int order) {
    if (order == order_) return;
    // Must come before order_ changes, because holdRow() may have to find the first row of a range
    // whose keys belong to the old order.
    clearRange();
    order_ = order;
}

void Cursor::setRange(int order, const Values& from, const Values& to) {
    const Order& chosen = store_.schema.orders[order];
    range_ = {store_.schema.searchKey(chosen, from), store_.schema.searchKey(chosen, to)};
    order_ = order;
    isPlaced_ = false;
}

void Cursor::clearRange() {
    holdRow();
    range_ = {};
}

void Cursor::setFilter(Filter filter) {
    if (filter)
        isPlaced_ = false;
    else
        holdRow();
    filter_ = std::move(filter);
}

bool Cursor::admits(const Row& row) const {
    const Values key = keyOf(row);
    return order().compare(key, range_.lower) >= 0 && order().compare(key, range_.upper) <= 0 &&
           (!filter_ || filter_(row));
}

Bounds Cursor::narrowed(const Values& lower, const Values& upper) const {
    const auto tighter = [this](const Values& a, const Values& b, int inward) {
        // Bounds that agree as far as both go are decided by length: of (5) and (5, 7) the longer
        // admits fewer rows. An empty bound therefore gives way to a longer one.
        const int place = inward * order().compare(a, b);
        return place > 0 || (place == 0 && a.size() > b.size()) ? a : b;
    };
    return {tighter(lower, range_.lower, 1), tighter(upper, range_.upper, -1)};
}

// ---- Reading

/// The rows after the key (a, b, id) are three slices, read in turn until there are enough: "a, b, a later id",
/// "a, a later b" and "a later a". Unlike one comparison of whole keys, each is a direct seek on every engine.
Rows Cursor::read(const Bounds& bounds, const Row* after, Direction direction, int limit, Locking locking) {
    const int onward = direction == Direction::Forward ? 1 : -1;
    const Values& end = onward > 0 ? bounds.upper : bounds.lower;
    Values start = onward > 0 ? bounds.lower : bounds.upper;
    bool includesStart = true;
    if (after) {
        if (const Values key = keyOf(*after); onward * order().compare(key, start) >= 0) {
            start = key;
            includesStart = false;
        }
    }
    if (onward * order().compare(start, end) > 0) return {};

    Rows rows;
    // After (5, 7, 42) with no end, the slices are a = 5, b = 7, id > 42; then a = 5, b > 7; then
    // a > 5. Only the first may include its start, or rows would come twice.
    for (qsizetype part = std::max<qsizetype>(start.size() - 1, 0); part >= 0; --part, includesStart = false) {
        Slice slice{order_, direction, start.first(part)};
        if (part < start.size()) slice.from = start[part];
        slice.includesFrom = includesStart;
        if (part < end.size() && isPrefixOf(slice.fixed, end)) slice.to = end[part];
        const bool reachesEnd = slice.to.has_value();
        // One value is left: it becomes fixed, or nothing remains if the start is excluded. After
        // (5, 7, 42) in the range a = 5, the last round has 5 at both ends and stops here.
        if (slice.to && slice.from == slice.to) {
            if (!includesStart) break;
            slice.fixed += *slice.to;
            slice.from = slice.to = std::nullopt;
        }
        rows += store_.read(slice, limit, locking);
        // For an end of (5, 7) the slice runs through a = 5, so a row (5, 8) comes too and is
        // taken out.
        if (reachesEnd && end.size() > part + 1) // the slice knows only the first part of what is left of `end`
            rows.removeIf([&](const Row& row) { return onward * order().compare(keyOf(row), end) > 0; });
        if (reachesEnd || rows.size() >= limit) break;
    }
    return rows;
}

/// Up to `count` rows that pass the filter; fewer only at the end of the bounds.
Rows Cursor::gather(const Bounds& bounds, const Row* after, Direction direction, int count, Locking locking) {
    Rows rows;
    Row last;
    // A filter may leave too few rows, so each further round asks for more: for 16 wanted rows 16,
    // 64, 256, then 1024 at a time.
    for (int limit = blockFor(count); rows.size() < count; limit = blockFor(limit + 1)) {
        Rows block = read(bounds, after, direction, limit, locking);
        // Measured before the filter, since only a short answer from read() shows that the bounds
        // are exhausted.
        const bool isLast = block.size() < limit;
        // Copied, because the filter may remove this row and the block is moved away, yet the next
        // round must go on after it.
        if (!isLast) after = &(last = block.constLast());
        if (filter_) block.removeIf(std::not_fn(std::cref(filter_)));
        rows += std::move(block);
        if (isLast) break;
    }
    if (rows.size() > count) rows.resize(count);
    return rows;
}

Rows Cursor::neighbours(const Row* anchor, Direction direction, int count) {
    return gather(range_, anchor, direction, count);
}

std::optional<Slice> Cursor::asSlice() const {
    const auto& [lower, upper] = range_;
    if (filter_) return {};
    // Two empty bounds are equal as well and fix nothing, which makes the slice the whole order.
    if (lower == upper) return Slice{.order = order_, .fixed = lower};
    if (lower.size() > 1 || upper.size() > 1) return {};
    Slice slice{.order = order_};
    if (!lower.isEmpty()) slice.from = lower.first();
    if (!upper.isEmpty()) slice.to = upper.first();
    return slice;
}

qint64 Cursor::count() {
    if (const auto slice = asSlice()) return store_.count(*slice);
    qint64 count = 0;
    for (Rows rows = neighbours(nullptr, Direction::Forward, largestBlock); !rows.isEmpty();
         rows = neighbours(&rows.constLast(), Direction::Forward, largestBlock))
        count += rows.size();
    return count;
}

// ---- Moving

bool Cursor::start(Direction direction) {
    const Rows rows = neighbours(nullptr, direction, firstBlock);
    standOn(rows.value(0));
    // The first row is already the current one, so the next step takes row 1.
    ahead_ = {rows, std::min<qsizetype>(1, rows.size()), direction, firstBlock};
    return !rows.isEmpty();
}

bool Cursor::step(Direction direction) {
    row();
    if (row_.id == 0) return false;
    if (ahead_.direction != direction) ahead_ = {};
    if (ahead_.next == ahead_.rows.size()) {
        // A block that came back short, say 10 rows of 16, has already shown the end.
        if (ahead_.rows.size() < ahead_.size) {
            ahead_ = {}; // asked again, the store may have more
            return false;
        }
        const int size = blockFor(std::max(ahead_.size + 1, firstBlock));
        ahead_ = {neighbours(&row_, direction, size), 0, direction, size};
        // An empty block counts as short, so the second call ends in the check above.
        if (ahead_.rows.isEmpty()) return step(direction);
    }
    row_ = ahead_.rows.at(ahead_.next++);
    isGone_ = false;
    return true;
}

bool Cursor::find(const Values& values, Locking locking) {
    const Values key = store_.schema.searchKey(order(), values);
    return standOnFirstOf(gather(narrowed(key, key), nullptr, Direction::Forward, 1, locking));
}

bool Cursor::findNearest(const Values& values) {
    const Values key = store_.schema.searchKey(order(), values);
    return standOnFirstOf(gather(narrowed(key, {}), nullptr, Direction::Forward, 1)) || start(Direction::Backward);
}

bool Cursor::findFirst(const Filter& matches) {
    Cursor search(*this);
    // The copy does the searching, so this cursor does not move when nothing matches. The lambda
    // uses the filter of this cursor, not the one being replaced in the copy.
    search.setFilter([&](const Row& row) { return (!filter_ || filter_(row)) && matches(row); });
    return standOnFirstOf(search.neighbours(nullptr, Direction::Forward, 1));
}

bool Cursor::goTo(qint64 id) {
    const Rows rows = store_.read(rowWithId(id), 1, Locking::None);
    return !rows.isEmpty() && admits(rows.first()) && standOnFirstOf(rows);
}

void Cursor::reread(Locking locking) {
    if (!isPlaced_ || row_.id == 0 || generation_ != store_.generation()) start(Direction::Forward);
    if (row_.id == 0) return;
    const Rows rows = store_.read(rowWithId(row_.id), 1, locking);
    if (version_ != store_.version() || (!rows.isEmpty() && keyOf(rows.first()) != keyOf(row_))) ahead_ = {};
    version_ = store_.version();
    isGone_ = rows.isEmpty();
    if (!isGone_) row_ = rows.first();
}

void Cursor::refresh() {
    ahead_ = {};
    reread(Locking::None);
    if (row_.id == 0 || (!isGone_ && admits(row_))) return;
    // A row that is gone or no longer admitted gives way to the next one, else to the one before;
    // with neither, the cursor stands on an empty row.
    if (!step(Direction::Forward) && !step(Direction::Backward)) standOn({});
}

void Cursor::wrote(const Row& row, quint64 version) {
    // A walk that edits as it goes keeps its block, unless the row has changed its place.
    const bool keepsBlock = isPlaced_ && version_ == version && row.id == row_.id && keyOf(row) == keyOf(row_);
    // Taken out first, because standOn() empties ahead_.
    Block ahead = keepsBlock ? std::move(ahead_) : Block();
    standOn(row);
    ahead_ = std::move(ahead);
}

void Cursor::returnTo(const Row& row) {
    standOn(row);
    version_.reset();
}

} // namespace db
