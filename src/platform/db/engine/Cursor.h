#pragma once

#include "platform/db/engine/Store.h"

namespace db {

/// The keys at which a range begins and ends, both included. Each may be a prefix; an empty one is no bound.
struct Bounds {
    Values lower;
    Values upper;
};

/// A position in one order of a store, and the rows read ahead of it.
class Cursor {
public:
    using Filter = std::function<bool(const Row&)>;

    explicit Cursor(Store& store);

    Store& store() const { return store_; }
    /// The current row, brought up to date; its id is 0 when there is none.
    const Row& row();

    void reset();
    void setOrder(int order);
    void setRange(int order, const Values& from, const Values& to);
    void clearRange();
    void setFilter(Filter filter);

    /// To the first row when going forward, to the last when going backward.
    bool start(Direction direction);
    bool step(Direction direction);
    bool find(const Values& values, Locking locking);
    bool findNearest(const Values& values);
    bool findFirst(const Filter& matches);
    bool goTo(qint64 id);
    /// Reads the current row from the store, whoever changed it.
    void reread(Locking locking);
    void refresh();

    /// Takes over a row that this cursor has just written; `version` is the store's before that write.
    void wrote(const Row& row, quint64 version);
    /// Returns to a row as position() gave it.
    void returnTo(const Row& row);
    const Row& position() const { return row_; }

    Rows neighbours(const Row* anchor, Direction direction, int count);
    qint64 count();
    /// The rows of the range as one slice, where they are one.
    std::optional<Slice> asSlice() const;

private:
    struct Block {
        Rows rows;
        qsizetype next = 0;
        Direction direction = Direction::Forward;
        int size = 0; ///< how many rows were asked for; fewer came at the end of the range
    };

    const Order& order() const { return store_.schema.orders[order_]; }
    Values keyOf(const Row& row) const { return store_.schema.keyOf(order(), row); }
    void catchUp();
    void holdRow();
    void standOn(const Row& row);
    bool standOnFirstOf(const Rows& rows);
    bool admits(const Row& row) const;
    Bounds narrowed(const Values& lower, const Values& upper) const;
    Rows read(const Bounds& bounds, const Row* after, Direction direction, int limit, Locking locking);
    Rows gather(const Bounds& bounds, const Row* after, Direction direction, int count,
                Locking locking = Locking::None);

    Store& store_;
    int order_ = 0;
    Bounds range_;
    Filter filter_;

    bool isPlaced_ = false; ///< until then the cursor counts as standing on the first row
    Row row_;               ///< keeps the place even when the row is gone
    bool isGone_ = false;
    Block ahead_;
    std::optional<quint64> version_; ///< of the store, when row_ and ahead_ were read
    quint64 generation_;
};

} // namespace db
