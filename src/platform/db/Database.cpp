/*
 * Keeps one connection and, by table name, the stores that cursors share. Cursors reach their rows
 * through storeOf(), while select() and execute() send SQL straight to the connection, so
 * execute() has to tell the stores afterwards. Reconnecting keeps the Connection object and the
 * stores and tells the stores that they were replaced, so the references they hold stay valid.
 */
#include "platform/db/Database.h"

#include "platform/db/Table.h"
#include "platform/db/Transaction.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/engine/SqlStore.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace db {

bool isSafeName(const QString& name) {
    // \A and \z hold the whole text: "$" in place of \z would also accept "0001" followed by a
    // line feed. An empty name and one of 31 characters are both refused.
    return QRegularExpression("\\A[A-Za-z0-9_-]{1,30}\\z").match(name).hasMatch();
}

Database::Database() : connection_(std::make_unique<Connection>()) {}

Database::Database(const Settings& settings) : Database() {
    open(settings);
}

// stores_ is declared after connection_ and so destroyed before it, while the Connection that the
// stores refer to still exists.
Database::~Database() = default;

void Database::open(const Settings& settings) {
    connect(settings, false);
}

void Database::connect(const Settings& settings, bool isNew) {
    if (!isSafeName(settings.shop)) throw Failure("Nepřípustné číslo provozovny '" + settings.shop + "'");
    // The settings are replaced and the stores told only after open() has returned; if it throws,
    // both still belong to the previous connection.
    connection_->open(settings, isNew);
    settings_ = settings;
    for (const auto& [name, store] : stores_)
        store->replaced();
}

namespace {

QSet<QString> namesIn(const Result& result) {
    QSet<QString> names;
    for (const Values& row : result.rows)
        names.insert(lowered(row[0].toString()));
    return names;
}

} // namespace

void Database::completeSchema(const std::function<void(const std::function<void(Table&)>&)>& eachTable) {
    Catalogue catalogue;
    if (connection_->engine() == Engine::SQLite) {
        const auto names = [&](const char* sql) { return namesIn(connection_->run(sql, {}, Effect::Reads)); };
        catalogue.tables = names("SELECT name FROM sqlite_master WHERE type = 'table'");
        catalogue.indexes = names("SELECT name FROM sqlite_master WHERE type = 'index'");
        const Result columns = connection_->run(
            "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p WHERE m.type = 'table'", {},
            Effect::Reads);
        for (const Values& row : columns.rows)
            catalogue.columns[lowered(row[0].toString())].insert(lowered(row[1].toString()));
    } else {
        // The server's own catalogue, which answers in a fifth of the time of its standard views, in one statement:
        // a row for each index, and for each column of a table (a table without columns has one, without a name).
        // Its first statement takes a new session a few milliseconds, in which the tables' stores are made.
        const Result result = connection_->runBeside(
            "SELECT c.relkind IN ('i', 'I'), c.relname, a.attname FROM pg_class AS c "
            "JOIN pg_namespace AS n ON n.oid = c.relnamespace "
            "LEFT JOIN pg_attribute AS a ON a.attrelid = c.oid AND c.relkind IN ('r', 'v', 'f', 'p') "
            "AND a.attnum > 0 AND NOT a.attisdropped "
            "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'v', 'f', 'p', 'i', 'I')",
            Effect::Reads, [&] { eachTable([&](Table& table) { storeOf(table); }); });
        for (const Values& row : result.rows) {
            const QString name = lowered(row[1].toString());
            // A row (true, "T_Key", null) adds an index, (false, "T", "Id") a table and its
            // column, and (false, "T", null) a table without columns.
            if (row[0].toBool()) {
                catalogue.indexes.insert(name);
                continue;
            }
            catalogue.tables.insert(name);
            if (!row[2].isNull()) catalogue.columns[name].insert(lowered(row[2].toString()));
        }
    }
    bool lacksAny = false;
    // lacks() stands left of || so that it is called for every table even after one lacks
    // something: its check of the declared fields must reach the last table before the first
    // write.
    eachTable([&](Table& table) { lacksAny = storeOf(table).lacks(catalogue) || lacksAny; });
    if (!lacksAny) return;
    Transaction transaction(*this);
    eachTable([&](Table& table) {
        if (Store& store = storeOf(table); store.lacks(catalogue)) store.complete(catalogue);
    });
    transaction.commit();
}

bool Database::inTransaction() const {
    return connection_->inTransaction();
}

int Database::heldLocks() const {
    return connection_->heldLocks();
}

std::vector<Record> Database::select(const Sql& query) {
    Result result = connection_->run(query.text(), query.values(), Effect::Reads);
    std::vector<Record> records;
    records.reserve(result.rows.size());
    for (Values& values : result.rows)
        records.emplace_back(std::move(values));
    return records;
}

double Database::selectNumber(const Sql& query) {
    const std::vector<Record> records = select(query);
    return records.empty() ? 0 : records.front().number(0);
}

qint64 Database::execute(const Sql& statement) {
    const qint64 rows = connection_->run(statement.text(), statement.values(), Effect::Writes).rowsAffected;
    // Nothing here works out which tables the SQL touched, so all stores are told. A statement
    // that throws skips this call.
    everythingChanged();
    return rows;
}

QStringList Database::checkIntegrity() {
    return connection_->checkIntegrity();
}

void Database::setStatementHook(std::function<void(const QString&)> hook) {
    connection_->statementHook = std::move(hook);
}

Store& Database::storeOf(const Table& table) {
    // This refers to the map's own slot, so a new store is kept there and later cursors on the
    // same name share it. If making it throws, the slot stays empty and the next call tries again.
    std::unique_ptr<Store>& store = stores_[table.name()];
    if (!store) store = std::make_unique<SqlStore>(table, *connection_);
    return *store;
}

void Database::everythingChanged() {
    for (const auto& [name, store] : stores_)
        store->changed();
}

} // namespace db
