#pragma once

#include <QHash>
#include <QSet>

#include "platform/db/engine/Schema.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace db {

/// A run of neighbouring rows that any index can seek to directly: the first parts of the key are fixed, and the
/// next one lies between two values. `from` and `to` are met in that order when going in `direction`.
struct Slice {
    int order = 0;
    Direction direction = Direction::Forward;
    Values fixed;
    std::optional<Value> from;
    bool includesFrom = true;
    std::optional<Value> to; ///< included
};

enum class Locking { None, ForUpdate };

/// What tables, columns and indexes a database has.
struct Catalogue {
    QSet<QString> tables, indexes;
    QHash<QString, QSet<QString>> columns; ///< of each table
};

/// Where the rows of one table are. All cursors of a connection on that table share it.
class Store {
public:
    explicit Store(const Table& table) : schema(table) {}
    virtual ~Store() = default;

    const Schema schema;

    virtual void create() = 0;
    virtual void createIndexes() {}
    /// Against the names of the tables, their columns ("table.column") and the indexes that the database has, in
    /// lower case: whether it lacks the table or an index. Throws Failure when the table is there without one of its
    /// columns.
    virtual bool lacks(const Catalogue& /*catalogue*/) const { return false; }
    /// Creates what lacks() found missing.
    virtual void complete(const Catalogue& /*catalogue*/) {}
    virtual void dropIndexes() {}
    virtual Rows read(const Slice& slice, int limit, Locking locking) = 0;
    virtual qint64 count(const Slice& slice) = 0;
    /// Gives the id of the new row.
    virtual qint64 insert(const Values& values) = 0;
    virtual void insertAll(const QList<Values>& rows) = 0;
    virtual void update(const Row& row, const std::vector<int>& columns) = 0;
    virtual void remove(const Slice& slice) = 0;

    /// Grows with every change that this connection makes to the rows.
    quint64 version() const { return version_; }
    /// Grows when the connection goes to another database.
    quint64 generation() const { return generation_; }
    /// Whether a change after `version` may have written the row with this id.
    bool mayHaveChanged(qint64 id, quint64 version) const;

    /// Any row may have changed.
    void changed();
    /// Only this row changed, where it was.
    void changed(qint64 id);
    /// Rows were added; those that were there are as they were.
    void added();
    void replaced();
    [[nodiscard]] std::shared_ptr<void> watch(std::function<void()> watcher);

private:
    quint64 version_ = 0;
    quint64 generation_ = 0;
    quint64 everyRowSince_ = 0;                       ///< the version of the last change that may have touched any row
    std::unordered_map<qint64, quint64> rowVersions_; ///< the rows written one by one since then
    std::vector<std::weak_ptr<std::function<void()>>> watchers_;
};

inline Slice rowWithId(qint64 id) {
    return {.fixed = {id}};
}

/// Calls the watchers that are still alive. One may start or end a watch meanwhile.
template <class Watcher, class... Arguments>
void tellWatchers(std::vector<std::weak_ptr<Watcher>>& watchers, Arguments... arguments) {
    if (watchers.empty()) return;
    std::erase_if(watchers, [](const auto& watcher) { return watcher.expired(); });
    for (const auto& watcher : std::vector(watchers))
        if (const auto alive = watcher.lock()) (*alive)(arguments...);
}

} // namespace db
