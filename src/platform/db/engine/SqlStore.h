/*
 * Declares a Store whose rows live in an SQL database, reached through a Connection that it refers
 * to. The schema inherited from Store gives the columns, keys and orders, and a Slice names one of
 * those orders by its position.
 */
#pragma once

#include "platform/db/engine/Store.h"

#include <QStringList>

#include <array>
#include <map>

namespace db {

class Connection;

/// A table in SQLite or PostgreSQL.
class SqlStore : public Store {
public:
    SqlStore(const Table& table, Connection& connection);

    void create() override;
    void createIndexes() override;
    bool lacks(const Catalogue& catalogue) const override;
    void complete(const Catalogue& catalogue) override;
    void dropIndexes() override;
    Rows read(const Slice& slice, int limit, Locking locking) override;
    qint64 count(const Slice& slice) override;
    qint64 insert(const Values& values) override;
    void insertAll(const QList<Values>& rows) override;
    void update(const Row& row, const std::vector<int>& columns) override;
    void remove(const Slice& slice) override;

private:
    void createIndex(const Order& order);
    /// By the name that createIndex() gives it, in the catalogue's lower case.
    bool lacksIndex(const Catalogue& catalogue, const Order& order) const;
    bool isSQLite() const;
    QString typeOf(Type type) const;
    QString keyTypeOf(Type type) const;
    QString indexName(const Order& order) const;
    QString term(const Order& order, size_t part) const;
    QString sorting(const Order& order, size_t begin, size_t end, Direction direction) const;
    QString fromWhere(const Slice& slice) const;
    QString selectStatement(const Slice& slice, int limit, Locking locking) const;
    QString insertStatement(qsizetype rows) const;
    // Takes the list by value, so the caller's own list stays as it was.
    Values withKeys(Values values) const;
    bool touchesUniqueKey(const std::vector<int>& columns) const;

    // Not owned: the connection has to outlive the store.
    Connection& connection_;
    QString table_;
    QString id_;
    QStringList columns_;
    QStringList keys_;
    QString insertOne_;
    QString insertReturning_;
    // Slices with the same seven numbers share one entry, so whatever makes two statements differ
    // in their text has to show in those numbers.
    std::map<std::array<int, 7>, QString> selects_; ///< by the shape of the slice
};

} // namespace db
