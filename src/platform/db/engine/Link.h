#pragma once

#include "platform/db/Database.h"

#include <functional>
#include <unordered_map>

struct pg_conn;
struct pg_result;
struct sqlite3;
struct sqlite3_stmt;

namespace db {

struct Result {
    QList<Values> rows;
    qint64 rowsAffected = 0;
    qint64 insertedId = 0; ///< of the last row that an INSERT wrote, on SQLite
};

/// An open line to an engine, with its prepared statements. It, with `PostgreSQLClient.h` and `SQLiteEngine.h` for
/// each engine's library, is all that knows the engines' libraries.
class Link {
public:
    /// Throws ServerUnreachable, CannotOpen or Damaged. Only a new database's file may be created; an existing one
    /// is read before anything is written to it.
    explicit Link(const Settings& settings, bool isNew = false);
    Link(const Link&) = delete;
    ~Link();

    /// Reads the whole result, so no result set stays open.
    Result run(const QString& sql, const Values& values);
    /// For a statement without values that runs once: does `meanwhile` while the server works on the answer.
    Result runBeside(const QString& sql, const std::function<void()>& meanwhile);
    /// For statements without values or result that are not worth preparing, or cannot be prepared.
    void runPlain(const QString& sql);
    bool isBroken() const;
    /// Leaves the database file and its write-ahead log as they are when the link closes.
    void keepFilesOnClose();
    /// Forgets the prepared statements when there are very many. Not inside a transaction.
    void tidy();

private:
    void openSQLite(const Settings& settings, bool isNew);
    void openPostgreSQL(const Settings& settings);
    void close();
    Result runOnSQLite(const QString& sql, const Values& values);
    sqlite3_stmt* preparedOnSQLite(const QString& sql);
    [[noreturn]] void failOnSQLite() const;
    Result runOnPostgreSQL(const QString& sql, const Values& values);
    /// Takes the result; throws for a failed one.
    Result readOnPostgreSQL(pg_result* answer);
    [[noreturn]] void failOnPostgreSQL(pg_result* answer) const;
    /// By the engine's code of the error, and its text.
    [[noreturn]] void fail(const QString& code, const QString& reason) const;

    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    Engine engine_;
    QString database_; ///< as the messages name it
    QString openFile_; ///< of SQLite, counted among the files that this process holds open
    /// The statements go to the engines' libraries themselves. On SQLite QtSql would describe every column of a
    /// result anew at each run and keep a second copy of its values.
    sqlite3* sqlite_ = nullptr;
    std::unordered_map<QString, std::unique_ptr<sqlite3_stmt, Finalizer>> sqliteStatements_;
    /// On PostgreSQL likewise: QtSql would send each statement's values as a second statement, ask the server for the
    /// name of every result's table, and set up the session with five more. A statement is prepared on the server when
    /// it is sent the second time, so one that runs once costs one round trip.
    pg_conn* postgres_ = nullptr;
    struct ServerStatement {
        QByteArray text; ///< with numbered placeholders
        QByteArray name; ///< once prepared
    };
    std::unordered_map<QString, ServerStatement> serverStatements_;
    int preparedCount_ = 0;
};

} // namespace db
