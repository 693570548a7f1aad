#pragma once

// The floors' way to the database: the engine's own client library, as ours speaks to it, with nothing of ours
// between.

#include "platform/db/Database.h"

#include <QVariant>

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct pg_conn;
struct pg_result;

namespace bench {

class PlainClient;

/// A statement prepared once, run again and again with values bound by place. It must not outlive its client.
class PlainStatement {
public:
    PlainStatement(PlainStatement&&) noexcept;
    PlainStatement& operator=(PlainStatement&&) noexcept;
    ~PlainStatement();

    /// Binds the values and runs the statement; a SELECT's rows are then read by next().
    void execute(const QVariantList& values = {});
    /// To the next row, while there is one.
    bool next();
    /// Of the row that next() reached: null, a whole number, a double, a truth, a date or a text, as the engine gives
    /// it.
    QVariant value(int column) const;
    int columns() const;
    QString columnName(int column) const;

    /// Runs the statement, reads every column of every row and gives the last row.
    QVariantList run(const QVariantList& values = {});
    /// Runs the statement and gives every row, each a list of its columns.
    std::vector<QVariantList> rows(const QVariantList& values = {});

private:
    friend class PlainClient;
    PlainStatement(const PlainClient& client, const QString& sql);

    const PlainClient* client_;
    sqlite3_stmt* sqlite_ = nullptr;
    bool hasRow_ = false;
    QByteArray name_; ///< the server's for it
    pg_result* answer_ = nullptr;
    int row_ = -1;
};

/// A connection for floors, as durable as ours.
class PlainClient {
public:
    explicit PlainClient(const db::Settings& settings);
    ~PlainClient();
    PlainClient(const PlainClient&) = delete;
    PlainClient& operator=(const PlainClient&) = delete;

    db::Engine engine() const { return engine_; }

    /// For what takes no values, such as BEGIN and COMMIT.
    void execute(const QString& sql) const;
    PlainStatement prepare(const QString& sql) const;
    /// A transaction that takes its write lock at once, as the program's own does.
    void begin() const;
    /// A SELECT that locks the rows it reads until the transaction ends; SQLite's BEGIN IMMEDIATE already has.
    PlainStatement locking(const QString& select) const;
    /// The newest balance of a card's variant in a stock journal (`den0001`, `dep0001`). On PostgreSQL the journal's
    /// indexes order by the row's number as an expression, as the program's stores make them, and the statement names
    /// that expression so that it reads one row of the index rather than sorting every row of the card.
    PlainStatement newestBalance(const QString& journal) const;

private:
    friend class PlainStatement;
    [[noreturn]] void fail(pg_result* answer = nullptr) const;

    db::Engine engine_;
    sqlite3* sqlite_ = nullptr;
    pg_conn* postgres_ = nullptr;
    mutable int prepared_ = 0;
};

} // namespace bench
