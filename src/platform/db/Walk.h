#pragma once

#include "platform/db/Table.h"

namespace db {

/// What each() returns.
template <class Cursor>
class Walk {
public:
    explicit Walk(Cursor& cursor) : cursor_(cursor) {}

    struct Step {
        Cursor& cursor;
        bool onRow;

        Cursor& operator*() const { return cursor; }
        void operator++() { onRow = cursor.next(); }
        bool operator==(std::default_sentinel_t) const { return !onRow; }
    };

    Step begin() { return {cursor_, cursor_.first()}; }
    std::default_sentinel_t end() { return {}; }

private:
    Cursor& cursor_;
};

/// Moves the cursor over its rows: `for (auto& item : db::each(items))`.
template <class Cursor>
Walk<Cursor> each(Cursor& cursor) {
    return Walk(cursor);
}

/// The same in the order of an index, over the rows whose key begins with the values. The range stays set.
template <class Cursor, class... Key>
Walk<Cursor> each(Cursor& cursor, const Index& index, const Key&... key) {
    cursor.setRange(index, key...);
    return Walk(cursor);
}

/// For a calculated field that shows a field of another table's row, found by `key`; empty when there is none:
///
///     db::CalculatedText IPO_NAC{this, "IPO_NAC", 30, db::lookup(IPO_KAV, &Sortiment::KAV, &Sortiment::SOR_NAC)};
template <class Other, class Shown>
auto lookup(const Field& key, Index Other::*index, Shown Other::*shown) {
    return [&key, index, shown, other = std::shared_ptr<Other>()]() mutable {
        if (!other) other = std::make_shared<Other>(key.table().database());
        return other->find(*other.*index, key) ? (*other.*shown).value() : Value();
    };
}

} // namespace db
