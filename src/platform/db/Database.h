#pragma once

#include "platform/db/Errors.h"
#include "platform/db/Sql.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace db {

class Connection;
class Store;
class Table;

enum class Engine { SQLite, PostgreSQL };

struct Settings {
    Engine engine = Engine::SQLite;
    QString name; ///< SQLite: the path of the file. PostgreSQL: the database.
    QString host;
    int port = 0;
    QString applicationName; ///< how the server lists this station
    QString shop = "0001";   ///< ends the names of the tables declared with perShop()
    bool isReadOnly = false; ///< writes nothing, and on SQLite never folds the write-ahead log into the file
};

/// True for 1 to 30 letters, digits, "_" and "-": what may go into the name of a table, a database or its file.
bool isSafeName(const QString& name);

/// One connection, used by one thread. It must outlive its cursors.
class Database {
public:
    Database();
    explicit Database(const Settings& settings);
    ~Database();

    /// Connects to an existing database; it never creates one, and writes nothing to a file that is not a database.
    /// Throws ServerUnreachable, CannotOpen (no such database) or Damaged, and then the previous connection, if there
    /// was one, goes on working. On success every cursor starts afresh.
    void open(const Settings& settings);
    const Settings& settings() const { return settings_; }
    bool inTransaction() const;
    /// How many rows are held by an EditLock.
    int heldLocks() const;

    std::vector<Record> select(const Sql& query);
    /// The first column of the first row, such as a SUM; 0 for null or no row.
    double selectNumber(const Sql& query);
    /// Runs an UPDATE or a DELETE and tells how many rows it touched.
    qint64 execute(const Sql& statement);

    /// For a database of an earlier version: creates the declared tables and indexes that it lacks, all in one
    /// transaction. A table that it has without one of the declared fields throws Failure naming both, before
    /// anything is written. `eachTable` calls its argument with a cursor on each declared table.
    void completeSchema(const std::function<void(const std::function<void(Table&)>&)>& eachTable);

    /// Runs the engine's whole check of the database and tells what it found wrong: nothing when it is sound.
    QStringList checkIntegrity();

    /// Called before each statement but a rollback. A hook that throws makes that statement fail.
    void setStatementHook(std::function<void(const QString& sql)> hook);

private:
    friend class EditLock;
    friend class Table;
    friend class Transaction;
    friend void createDatabase(const Settings&, const std::function<void(Database&)>&);

    void connect(const Settings& settings, bool isNew);
    Store& storeOf(const Table& table);
    void everythingChanged();

    Settings settings_;
    std::unique_ptr<Connection> connection_;
    std::map<QString, std::unique_ptr<Store>> stores_;
};

/// Makes a database and lets `fill` create its tables and first rows, whole or not at all. Throws AlreadyExists
/// rather than touch an existing one.
void createDatabase(const Settings& settings, const std::function<void(Database&)>& fill);

} // namespace db
