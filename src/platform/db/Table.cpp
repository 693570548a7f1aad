/*
 * Joins a cursor and an edit buffer into the current row that the fields read and write.
 * visibleRow() chooses between a row being peeked at, the cursor's row while browsing, and the
 * buffer during an edit. edit(), append() or findKeyForUpdate() fills the buffer, assign() changes
 * it, and post() writes it or cancel() drops it; until then movableCursor() refuses to move.
 * Watchers hear of changes through notify().
 */
#include "platform/db/Table.h"

#include "platform/db/Transaction.h"
#include "platform/db/engine/Cursor.h"
#include "platform/db/engine/MemoryStore.h"

#include <QScopedValueRollback>

namespace db {
namespace {

template <class Named>
Named* findByName(const std::vector<Named*>& all, const QString& name) {
    for (Named* one : all)
        if (one->name().compare(name, Qt::CaseInsensitive) == 0) return one;
    return nullptr;
}

} // namespace

Table::Table(Database& database, TableName name) : database_(&database), name_(name) {}

Table::Table(InMemoryTag, Database* database) : database_(database) {}

Table::~Table() = default;

// ---- The declaration

QString Table::name() const {
    if (!name_) return {};
    // With the shop "0001", a table declared per shop as "Moves" becomes "moves0001". The name is
    // worked out at each call and so follows the settings.
    return lowered(name_->text + (name_->endsWithShop ? database_->settings().shop : QString()));
}

Database& Table::database() const {
    if (!database_) throw std::logic_error("this table in memory was given no database");
    return *database_;
}

Field* Table::field(const QString& name) const {
    return findByName(fields_, name);
}

const Index* Table::index(const QString& name) const {
    return findByName(indexes_, name);
}

void Table::create() {
    cursor().store().create();
}

Sql Table::rowId() const {
    return Sql().append(quoted(name()) + '.' + quoted(cursor().store().schema.idName));
}

/// Made at the first use, when the derived class has declared all its members.
Cursor& Table::cursor() const {
    if (!cursor_) {
        // The store in memory belongs to this table alone and must exist before the cursor that
        // refers to it; a named table shares its store through the database.
        if (!name_) memory_ = std::make_unique<MemoryStore>(*this);
        cursor_ = std::make_unique<Cursor>(name_ ? database_->storeOf(*this) : *memory_);
    }
    return *cursor_;
}

Cursor& Table::movableCursor() {
    if (isEditing()) throw Failure("Rozepsaný záznam je třeba nejprve zapsat nebo zrušit");
    return cursor();
}

// ---- Opening and closing

bool Table::open(const QString& indexName) {
    // A blank name succeeds and leaves the order as it is; an unknown one gives false and changes
    // nothing either.
    if (indexName.trimmed().isEmpty()) return true;
    const Index* named = index(indexName);
    if (named) use(*named);
    return named;
}

void Table::close() {
    cancel();
    index_ = nullptr;
    if (cursor_) cursor_->reset();
    if (memory_) memory_->remove({});
    notify(Change::Rows);
    notify(Change::Position);
}

// ---- Order, range and filter

void Table::use(const Index& index) {
    if (index_ == &index) return;
    // Indexes are compared by address, so one declared in another table object is refused even
    // when its name is equal.
    if (std::ranges::find(indexes_, &index) == indexes_.end()) throw std::logic_error("an index of another cursor");
    cursor().setOrder(index.order_);
    index_ = &index;
    notify(Change::Rows);
}

void Table::useInsertionOrder() {
    cursor().setOrder(0);
    index_ = nullptr;
    notify(Change::Rows);
}

void Table::setRangeBetween(const Index& index, const Values& from, const Values& to) {
    movableCursor().setRange(index.order_, from, to);
    use(index);
    // use() returns without notifying when the index is already current, so the new range has to
    // be announced here.
    notify(Change::Rows);
    notify(Change::Position);
}

void Table::clearRange() {
    cursor().clearRange();
    notify(Change::Rows);
}

void Table::setFilter(std::function<bool()> accepts) {
    movableCursor().setFilter([this, accepts = std::move(accepts)](const Row& row) {
        // While accepts() runs, the fields read the candidate row instead of the current one; the
        // rollback restores peeked_ even when accepts() throws.
        const QScopedValueRollback peeking(peeked_, &row);
        return accepts();
    });
    notify(Change::Rows);
    notify(Change::Position);
}

void Table::clearFilter() {
    cursor().setFilter({});
    notify(Change::Rows);
}

// ---- Moving

bool Table::moved(bool found) {
    if (found) notify(Change::Position);
    return found;
}

bool Table::first() {
    return moved(movableCursor().start(Direction::Forward));
}

bool Table::last() {
    return moved(movableCursor().start(Direction::Backward));
}

bool Table::next() {
    return moved(movableCursor().step(Direction::Forward));
}

bool Table::prior() {
    return moved(movableCursor().step(Direction::Backward));
}

bool Table::hasRow() const {
    return !visibleRow().values.isEmpty();
}

qint64 Table::count() {
    return cursor().count();
}

void Table::refresh() {
    if (!isEditing()) cursor().refresh();
    notify(Change::Rows);
    notify(Change::Position);
}

Bookmark Table::bookmark() const {
    // This is 0 while a new row is being entered, as append() gives it no id.
    return visibleRow().id;
}

bool Table::goTo(Bookmark bookmark) {
    return moved(movableCursor().goTo(bookmark));
}

// ---- Searching

bool Table::findKey(const Index& index, const Values& key) {
    use(index);
    return moved(movableCursor().find(key, Locking::None));
}

bool Table::findNearestKey(const Index& index, const Values& key) {
    use(index);
    return moved(movableCursor().findNearest(key));
}

bool Table::findKeyForUpdate(const Index& index, const Values& key) {
    use(index);
    if (!moved(movableCursor().find(key, Locking::ForUpdate))) return false;
    beginEdit(State::Editing, cursor().row());
    return true;
}

bool Table::locate(const Field& field, const Value& value) {
    // Normalized by the field's type, so that both sides of the comparison have the same form.
    // Reading through value() makes the search work on calculated fields too.
    const Value wanted = normalized(field.type(), value);
    return moved(movableCursor().findFirst([&](const Row& row) {
        const QScopedValueRollback peeking(peeked_, &row);
        return field.value() == wanted;
    }));
}

// ---- Editing

const Row& Table::visibleRow() const {
    if (peeked_) return *peeked_;
    if (state_ == State::Browsing) return cursor().row();
    catchUp();
    return buffer_;
}

/// What was written to the row in edit through another cursor shows in the fields that this edit has not changed.
void Table::catchUp() const {
    if (state_ != State::Editing) return;
    const Row& stored = cursor().row();
    // Shared data means that the stored row has not changed since the edit began or last caught
    // up, which saves comparing the columns.
    if (stored.id != original_.id || stored.values.isSharedWith(original_.values)) return;
    // With {5, "A"} in original_, {5, "B"} in the buffer and {7, "A"} now stored, the buffer
    // becomes {7, "B"}. original_ then moves on to the stored row, so that post() sees only "B" as
    // changed.
    for (int column = 0; column < columns_; ++column)
        if (buffer_.values[column] == original_.values.at(column)) buffer_.values[column] = stored.values[column];
    original_ = stored;
}

void Table::assign(int column, Value value) {
    if (!isEditing()) throw Failure("Záznam není otevřen pro opravu");
    // Must come before the comparison: if the buffer still holds 5 and another cursor has stored
    // 7, setting 5 is a change to be written, not a repetition.
    catchUp();
    if (isSameValue(buffer_.values.at(column), value)) return;
    buffer_.values[column] = std::move(value);
    if (!watchers_.empty()) notify(Change::Field);
}

void Table::beginEdit(State state, Row row) {
    state_ = state;
    buffer_ = original_ = std::move(row);
    notify(Change::State);
}

void Table::endEdit() {
    beginEdit(State::Browsing, {});
}

void Table::append() {
    beginEdit(State::Inserting, {0, movableCursor().store().schema.blank});
    notify(Change::Position);
}

void Table::edit() {
    if (isEditing()) return;
    // Rereading under the lock makes the buffer start from the row as it is now, not from an older
    // copy.
    cursor().reread(Locking::ForUpdate);
    if (!hasRow()) throw RowMissing();
    beginEdit(State::Editing, cursor().row());
}

void Table::post() {
    if (!isEditing()) throw Failure("Záznam není otevřen pro opravu");
    // visibleRow() first brings in what other cursors wrote meanwhile. The state changes only
    // after the store has taken the row, so a throw from insert() or update() leaves it in edit.
    Row row = visibleRow();
    Store& store = cursor().store();
    const quint64 version = store.version();
    if (state_ == State::Inserting) {
        row.id = store.insert(row.values);
    } else {
        std::vector<int> changed;
        // Only the columns that this edit changed go to update(); when there are none, the edit
        // ends and the store is not touched.
        for (int column = 0; column < columns_; ++column)
            if (row.values.at(column) != original_.values.at(column)) changed.push_back(column);
        if (changed.empty()) return endEdit();
        store.update(row, changed);
    }
    cursor().wrote(row, version);
    endEdit();
    notify(Change::Position);
}

void Table::cancel() {
    if (!isEditing()) return;
    endEdit();
    notify(Change::Position);
}

void Table::remove() {
    Cursor& cursor = movableCursor();
    if (!hasRow()) throw RowMissing();
    cursor.store().remove(rowWithId(bookmark()));
    refresh();
}

void Table::removeAll() {
    Cursor& cursor = movableCursor();
    // Rows that can be given as one slice are removed in one call. Otherwise neighbours() collects
    // them before the first is removed, and they go one by one, for a named table in one
    // transaction.
    if (const auto slice = cursor.asSlice()) {
        cursor.store().remove(*slice);
    } else {
        std::optional<Transaction> transaction;
        if (name_) transaction.emplace(*database_);
        for (const Row& row : cursor.neighbours(nullptr, Direction::Forward, std::numeric_limits<int>::max()))
            cursor.store().remove(rowWithId(row.id));
        if (transaction) transaction->commit();
    }
    cursor.returnTo({});
    notify(Change::Position);
}

std::function<void()> Table::undoToPresent() {
    // Called for its effect: during an edit it brings buffer_ and original_ up to date before they
    // are copied. The returned function keeps a pointer to this table, which must outlive it.
    if (state_ != State::Inserting) visibleRow();
    return [this, position = cursor().position(), state = state_, original = original_, buffer = buffer_] {
        cursor().returnTo(position);
        state_ = state;
        original_ = original;
        buffer_ = buffer;
        notify(Change::State);
        notify(Change::Position);
    };
}

// ---- For grids and edits

Row Table::currentRow() const {
    return visibleRow();
}

Rows Table::neighbours(const Row* anchor, Direction direction, int count) {
    return cursor().neighbours(anchor, direction, count);
}

void Table::peek(const Row& row, const std::function<void()>& read) {
    // The row is referred to, not copied, so it must live until read() returns.
    const QScopedValueRollback peeking(peeked_, &row);
    read();
}

Watch Table::watch(std::function<void(Change)> watcher) {
    // One watch on the store serves all watchers; it is made for the first of them and passes the
    // store's notices on as Rows.
    if (!storeWatch_) storeWatch_ = cursor().store().watch([this] { notify(Change::Rows); });
    auto alive = std::make_shared<std::function<void(Change)>>(std::move(watcher));
    watchers_.push_back(alive);
    return alive;
}

void Table::notify(Change change) {
    tellWatchers(watchers_, change);
}

} // namespace db
