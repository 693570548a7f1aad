#pragma once

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Index.h"

#include <memory>
#include <optional>
#include <vector>

namespace db {

class Cursor;
class Store;

struct TableName {
    TableName(const char* whole) : text(whole) {}

    const char* text;
    bool endsWithShop = false;
};

/// "Sor" becomes "sor0001".
inline TableName perShop(const char* prefix) {
    TableName name(prefix);
    name.endsWithShop = true;
    return name;
}

inline constexpr struct InMemoryTag {
} InMemory;

enum class State { Browsing, Editing, Inserting };

/// What a watcher is told.
enum class Change {
    Position, ///< another row is the current one
    Rows,     ///< rows were written, through any cursor of the connection, or the index, range or filter changed
    State,    ///< an edit began or ended
    Field,    ///< a field of the row in edit got a new value
};

/// Ends a watch when it is destroyed. It may outlive the table.
using Watch = std::shared_ptr<void>;

/// The row id, by which a cursor finds a row again.
using Bookmark = qint64;

/// The declaration of a table and, at the same time, a cursor on it. Derive from it and declare fields and indexes
/// as members. A new cursor costs no query and stands on the first row, in the order of insertion.
///
/// A cursor sees every write made through its connection at once, and those of other stations at its next search,
/// edit or refresh. While a row is in edit the cursor refuses to move: post or cancel first.
class Table {
public:
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table();

    // ---- The declaration

    /// The name in SQL: "sor0001".
    QString name() const;
    Database& database() const;
    const std::vector<Field*>& fields() const { return fields_; }
    /// By name, in any case; null when there is none.
    Field* field(const QString& name) const;
    const Index* index(const QString& name) const;
    /// Creates the table and its indexes in the database.
    void create();
    /// The column of the row id, which gives the order of insertion.
    Sql rowId() const;

    // ---- Opening and closing: for cursors that windows share

    /// Selects the named index; a blank name keeps the current one. False when the table has no such index.
    bool open(const QString& indexName = {});
    /// Leaves the cursor as a new one: no edit, range, filter or index. A table in memory loses its rows.
    void close();

    // ---- Order, range and filter

    /// The same index keeps the range and the row; another keeps only the row.
    void use(const Index& index);
    void useInsertionOrder();
    /// Null for the order of insertion.
    const Index* currentIndex() const { return index_; }

    /// Only the rows whose key begins with these values. The cursor is then on the first of them.
    template <class... Key>
    void setRange(const Index& index, const Key&... key) {
        const Values values{valueOf(key)...};
        setRangeBetween(index, values, values);
    }
    /// Only the rows from one key to the other in the index's order, both included. Either may be a prefix or empty.
    void setRangeBetween(const Index& index, const Values& from, const Values& to);
    void clearRange();

    /// Only the rows for which `accepts`, reading this cursor's fields, is true. The cursor is then on the first.
    void setFilter(std::function<bool()> accepts);
    void clearFilter();

    // ---- Moving. A move that finds no row answers false and stays.

    bool first();
    bool last();
    bool next();
    bool prior();
    /// False in an empty range, and when the current row was deleted through another cursor.
    bool hasRow() const;
    /// How many rows pass the range and the filter.
    qint64 count();
    /// Its rows are the program's, and no transaction rolls them back.
    bool isInMemory() const { return !name_; }
    /// Reads the row again. If it is gone, or outside the range or filter, the cursor goes to its neighbour.
    void refresh();

    /// 0 when there is no stored current row.
    Bookmark bookmark() const;
    /// False when that row is gone, or outside the range or filter.
    bool goTo(Bookmark bookmark);

    // ---- Searching, within the range and filter. A search on an index selects that index.

    /// Goes to the first row whose key begins with these values.
    template <class... Key>
    bool find(const Index& index, const Key&... key) {
        return findKey(index, {valueOf(key)...});
    }
    /// Goes to the first row at or after the key, or else to the last row. False only when there is no row at all.
    template <class... Key>
    bool findNearest(const Index& index, const Key&... key) {
        return findNearestKey(index, {valueOf(key)...});
    }
    /// find() and edit() in one statement. The row stays locked until the transaction ends.
    template <class... Key>
    bool findForUpdate(const Index& index, const Key&... key) {
        return findKeyForUpdate(index, {valueOf(key)...});
    }
    bool findKey(const Index& index, const Values& key);
    bool findNearestKey(const Index& index, const Values& key);
    bool findKeyForUpdate(const Index& index, const Values& key);
    /// Goes to the first row, in the current order, in which the field has exactly this value. It walks the rows.
    bool locate(const Field& field, const Value& value);

    // ---- Editing

    State state() const { return state_; }
    bool isEditing() const { return state_ != State::Browsing; }
    /// Starts a new, empty row.
    void append();
    /// Reads the current row again and lets its fields be set; harmless when already editing. Inside a transaction
    /// the row stays locked until it ends. Throws RowMissing when there is no row.
    void edit();
    /// Writes the new row, or the fields that changed, and stays on it. After a failure it is still in edit.
    void post();
    /// Drops the edit, if there is one.
    void cancel();
    /// Deletes the current row and goes to the next one, or else to the one before.
    void remove();
    /// Deletes every row that passes the range and the filter.
    void removeAll();

    // ---- For grids and edits

    /// The current row, with its pending changes.
    Row currentRow() const;
    /// Up to `count` rows after or before `anchor`, nearest first; without an anchor from the first or last row on.
    /// The cursor does not move.
    Rows neighbours(const Row* anchor, Direction direction, int count);
    /// While `read` runs, the fields read `row` instead of the current row.
    void peek(const Row& row, const std::function<void()>& read);
    /// A watcher may be called in the middle of a transaction: it should note the change and read later.
    [[nodiscard]] Watch watch(std::function<void(Change)> watcher);

protected:
    Table(Database& database, TableName name);
    /// A table whose rows live in this object. It needs a database only for its lookup fields.
    explicit Table(InMemoryTag, Database* database = nullptr);

private:
    friend class BulkInsert;
    friend class Database;
    friend class EditLock;
    friend class Field;
    friend class Index;
    friend class KeptRows;
    friend class Schema;
    friend class Transaction;

    Cursor& cursor() const;
    Cursor& movableCursor();
    const Row& visibleRow() const;
    void catchUp() const;
    void assign(int column, Value value);
    void beginEdit(State state, Row row);
    void endEdit();
    bool moved(bool found);
    void notify(Change change);
    std::function<void()> undoToPresent();

    Database* database_;
    std::optional<TableName> name_; ///< none in memory
    std::vector<Field*> fields_;
    std::vector<const Index*> indexes_;
    int columns_ = 0;
    int orders_ = 1;

    mutable std::unique_ptr<Store> memory_;
    mutable std::unique_ptr<Cursor> cursor_;
    const Index* index_ = nullptr;
    State state_ = State::Browsing;
    mutable Row original_; ///< the row in edit as the database has it
    mutable Row buffer_;
    const Row* peeked_ = nullptr;
    std::vector<std::weak_ptr<std::function<void(Change)>>> watchers_;
    Watch storeWatch_;
};

} // namespace db
