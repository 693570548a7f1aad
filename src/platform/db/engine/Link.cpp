#include "platform/db/engine/Link.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <atomic>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <map>
#include <mutex>
#include <sqlite3.h>

namespace db {
namespace {

constexpr int lockTimeoutMs = 10'000;
constexpr auto connectTimeoutSeconds = "10";
constexpr size_t mostStatements = 1000;

QString nextLinkName() {
    static std::atomic<int> links = 0;
    return "link" + QString::number(++links);
}

/// Dates and times travel as ISO text, which SQLite stores and PostgreSQL reads without a time zone.
Value bindable(const Value& value) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString().isNull() ? Value(QString("")) : value;
    case QMetaType::QDate: return value.toDate().isValid() ? value.toDate().toString(Qt::ISODate) : Value();
    case QMetaType::QTime: return value.toTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDateTime: return value.toDateTime().toString("yyyy-MM-ddTHH:mm:ss.zzz");
    default: return value;
    }
}

/// A function of PostgreSQL's client library. The library comes with Qt's driver for PostgreSQL, so that a program
/// that works on SQLite does not load it, nor the libraries that it needs, when it starts.
template <class Function>
Function* clientFunction(const char* name) {
    static void* const library = dlopen("libpq.so.5", RTLD_NOW | RTLD_LOCAL);
    void* const function = library ? dlsym(library, name) : nullptr;
    if (!function) {
        const char* reason = dlerror();
        throw Failure(QString("Chybí knihovna PostgreSQL: ") + (reason ? reason : name));
    }
    return reinterpret_cast<Function*>(function);
}

bool serverAnswers(const Settings& settings) {
    const QByteArray host = settings.host.toUtf8(), port = QByteArray::number(settings.port);
    const char* const keywords[] = {"host", "port", "connect_timeout", nullptr};
    const char* const values[] = {host.constData(), port.constData(), connectTimeoutSeconds, nullptr};
    return clientFunction<decltype(PQpingParams)>("PQpingParams")(keywords, values, 0) == PQPING_OK;
}

QString reasonOf(const QSqlError& error) {
    return (error.databaseText().isEmpty() ? error.driverText() : error.databaseText()).section('\n', 0, 0);
}

/// The database files that links of this process hold open, by how many links. POSIX locks belong to the process, and
/// closing any descriptor of a file drops all that it holds on the file; so a file that SQLite has open must never be
/// opened and closed beside it, or another program could check it point and delete the write-ahead log under us.
struct OpenFiles {
    std::mutex mutex;
    std::map<QString, int> links;
};

OpenFiles& openFiles() {
    static OpenFiles files;
    return files;
}

quint32 bigEndian(const QByteArray& bytes, int at) {
    quint32 number = 0;
    for (int byte = at; byte < at + 4; ++byte)
        number = number << 8 | quint8(bytes[byte]);
    return number;
}

/// SQLite would make a new database of a missing or empty file, and the first statement could write to a file that
/// is not one. So the header must be that of a whole database before SQLite sees the file.
void checkFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) throw CannotOpen("Databáze " + path + " neexistuje");
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) throw Damaged(path);
    constexpr int headerSize = 100, pageCountAt = 28, changesAt = 24, validForAt = 92;
    const QByteArray header = file.read(headerSize);
    if (header.size() < headerSize || !header.startsWith(QByteArrayView("SQLite format 3\0", 16))) throw Damaged(path);
    const qint64 pageSize = quint8(header[16]) << 8 | quint8(header[17]);
    const qint64 size = pageSize == 1 ? 65536 : pageSize;
    if (size < 512 || (size & (size - 1)) != 0 || info.size() % size != 0) throw Damaged(path);
    // A pending write-ahead log may still grow the file to what its header says.
    const bool isCounted = bigEndian(header, validForAt) == bigEndian(header, changesAt);
    if (isCounted && bigEndian(header, pageCountAt) > info.size() / size && QFileInfo(path + "-wal").size() == 0)
        throw Damaged(path);
}

} // namespace

Link::Link(const Settings& settings, bool isNew)
    : engine_(settings.engine), database_(settings.name), name_(nextLinkName()) {
    try {
        engine_ == Engine::SQLite ? openSQLite(settings, isNew) : openPostgreSQL(settings);
    } catch (const ServerUnreachable&) {
        close();
        throw;
    } catch (const Damaged&) {
        close();
        throw;
    } catch (const Failure& failure) {
        close();
        throw CannotOpen(messageOf(failure));
    }
}

Link::~Link() {
    close();
}

void Link::openSQLite(const Settings& settings, bool isNew) {
    OpenFiles& files = openFiles();
    const std::lock_guard guard(files.mutex);
    const QString path = QFileInfo(settings.name).absoluteFilePath();
    if (!isNew && files.links[path] == 0) checkFile(settings.name);
    openFile_ = path;
    ++files.links[path];

    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name_);
    QString options = "QSQLITE_BUSY_TIMEOUT=" + QString::number(lockTimeoutMs);
    if (isNew) {
        database.setDatabaseName(settings.name);
    } else {
        // Opened so, SQLite refuses a missing file rather than make it. A connection that only reads cannot
        // check point either.
        const QUrl file = QUrl::fromLocalFile(QFileInfo(settings.name).absoluteFilePath());
        database.setDatabaseName("file:" + file.path(QUrl::FullyEncoded) +
                                 (settings.isReadOnly ? "?mode=ro" : "?mode=rw"));
        options += ";QSQLITE_OPEN_URI";
    }
    database.setConnectOptions(options);
    if (!database.open()) fail(database.lastError());
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0) sqlite_ = *static_cast<sqlite3* const*>(handle.constData());
    if (!sqlite_) throw Failure("Chyba databáze: " + database_);
    // Reading the schema proves the first page before the next statement may write to the file.
    run("SELECT COUNT(*) FROM sqlite_master", {});
    if (settings.isReadOnly) return;
    runPlain("PRAGMA journal_mode = WAL");
    runPlain("PRAGMA synchronous = FULL");
}

void Link::openPostgreSQL(const Settings& settings) {
    QSqlDatabase database = QSqlDatabase::addDatabase("QPSQL", name_);
    database.setHostName(settings.host);
    database.setPort(settings.port);
    database.setDatabaseName(settings.name);
    database.setConnectOptions(QString("connect_timeout=") + connectTimeoutSeconds);
    if (!database.open()) {
        if (!serverAnswers(settings))
            throw ServerUnreachable("Server není dostupný: " + reasonOf(database.lastError()));
        fail(database.lastError());
    }
    runPlain("SET client_min_messages = error; SET jit = off; SET lock_timeout = " + QString::number(lockTimeoutMs));
    run("SELECT set_config('application_name', ?, false)", {settings.applicationName});
    if (settings.isReadOnly) runPlain("SET default_transaction_read_only = on");
}

void Link::keepFilesOnClose() {
    if (sqlite_) sqlite3_db_config(sqlite_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Link::close() {
    statements_.clear();
    sqliteStatements_.clear(); // SQLite closes no connection that has statements left
    sqlite_ = nullptr;
    QSqlDatabase::removeDatabase(name_);
    if (openFile_.isEmpty()) return;
    OpenFiles& files = openFiles();
    const std::lock_guard guard(files.mutex);
    if (--files.links[openFile_] == 0) files.links.erase(openFile_);
    openFile_.clear();
}

QSqlQuery& Link::prepared(const QString& sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return *known->second;
    auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(name_, false));
    query->setForwardOnly(engine_ == Engine::SQLite); // on PostgreSQL it would fetch row by row
    if (!query->prepare(sql)) fail(query->lastError());
    return *(statements_[sql] = std::move(query));
}

void Link::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

sqlite3_stmt* Link::preparedOnSQLite(const QString& sql) {
    if (const auto known = sqliteStatements_.find(sql); known != sqliteStatements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare16_v2(sqlite_, sql.utf16(), int(sql.size() * sizeof(QChar)), &statement, nullptr) != SQLITE_OK)
        failOnSQLite();
    if (!statement) throw Failure("Chyba databáze: prázdný příkaz");
    return sqliteStatements_.emplace(sql, statement).first->second.get();
}

Result Link::runOnSQLite(const QString& sql, const Values& values) {
    sqlite3_stmt* const statement = preparedOnSQLite(sql);
    // Leaves the statement ready for its next run whatever happens, so that no read stays open.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> reset(statement, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });
    for (int at = 0; at < values.size(); ++at) {
        const Value value = bindable(values[at]);
        const int place = at + 1;
        int bound = SQLITE_OK;
        if (value.isNull()) {
            bound = sqlite3_bind_null(statement, place);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int: bound = sqlite3_bind_int(statement, place, value.toInt()); break;
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::ULong:
            case QMetaType::ULongLong: bound = sqlite3_bind_int64(statement, place, value.toLongLong()); break;
            case QMetaType::Float:
            case QMetaType::Double: bound = sqlite3_bind_double(statement, place, value.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                bound = sqlite3_bind_blob(statement, place, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString text = value.toString();
                bound = sqlite3_bind_text16(statement, place, text.utf16(), int(text.size() * sizeof(QChar)),
                                            SQLITE_TRANSIENT);
            }
            }
        }
        if (bound != SQLITE_OK) failOnSQLite();
    }

    Result result;
    const int columns = sqlite3_column_count(statement);
    int stepped = SQLITE_OK;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
        Values& row = result.rows.emplace_back(columns);
        Value* const cells = row.data();
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: cells[column] = Value(qint64(sqlite3_column_int64(statement, column))); break;
            case SQLITE_FLOAT: cells[column] = Value(sqlite3_column_double(statement, column)); break;
            case SQLITE_NULL: cells[column] = Value(QMetaType::fromType<QString>()); break;
            case SQLITE_BLOB:
                cells[column] = Value(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                                 sqlite3_column_bytes(statement, column)));
                break;
            default: {
                // The file keeps its texts in UTF-8, which SQLite would otherwise convert into a buffer of its own.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                cells[column] = Value(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
            }
            }
        }
    }
    if (stepped != SQLITE_DONE) failOnSQLite();
    if (columns == 0) {
        result.rowsAffected = sqlite3_changes(sqlite_);
        if (result.rowsAffected > 0) result.insertedId = sqlite3_last_insert_rowid(sqlite_);
    }
    return result;
}

Result Link::run(const QString& sql, const Values& values) {
    if (sqlite_) return runOnSQLite(sql, values);
    QSqlQuery& query = prepared(sql);
    for (int at = 0; at < values.size(); ++at)
        query.bindValue(at, bindable(values[at]));
    if (!query.exec()) fail(query.lastError());

    Result result;
    if (query.isSelect()) {
        const int columns = query.record().count();
        while (query.next()) {
            Values& row = result.rows.emplace_back();
            row.reserve(columns);
            for (int column = 0; column < columns; ++column)
                row += query.value(column);
        }
    } else {
        result.rowsAffected = query.numRowsAffected();
        if (engine_ == Engine::SQLite && result.rowsAffected > 0) result.insertedId = query.lastInsertId().toLongLong();
    }
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid()) fail(error);
    return result;
}

void Link::runPlain(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_, false));
    if (!query.exec(sql)) fail(query.lastError());
}

bool Link::isBroken() const {
    if (engine_ == Engine::SQLite) return false;
    const QVariant handle = QSqlDatabase::database(name_, false).driver()->handle();
    static const auto status = clientFunction<decltype(PQstatus)>("PQstatus");
    return status(*static_cast<PGconn* const*>(handle.constData())) != CONNECTION_OK;
}

void Link::tidy() {
    if (statements_.size() > mostStatements) statements_.clear();
    if (sqliteStatements_.size() > mostStatements) sqliteStatements_.clear();
}

void Link::failOnSQLite() const {
    const QString reason = QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(sqlite_)));
    fail(QSqlError(QString(), reason, QSqlError::StatementError, QString::number(sqlite3_extended_errcode(sqlite_))));
}

void Link::fail(const QSqlError& error) const {
    const QString code = error.nativeErrorCode();
    if (engine_ == Engine::SQLite) {
        constexpr int busy = 5, corrupt = 11, notADatabase = 26, uniqueViolated = 2067;
        if (code.toInt() == uniqueViolated) throw DuplicateKey();
        if ((code.toInt() & 0xff) == corrupt || (code.toInt() & 0xff) == notADatabase) throw Damaged(database_);
        if ((code.toInt() & 0xff) == busy) throw RowLocked();
    } else {
        constexpr auto uniqueViolated = "23505", lockTimedOut = "55P03", deadlock = "40P01";
        constexpr auto dataCorrupted = "XX001", indexCorrupted = "XX002";
        if (code == uniqueViolated) throw DuplicateKey();
        if (code == dataCorrupted || code == indexCorrupted) throw Damaged(database_);
        if (code == lockTimedOut || code == deadlock) throw RowLocked();
    }
    throw Failure("Chyba databáze: " + reasonOf(error));
}

} // namespace db
