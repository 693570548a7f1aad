/*
 * Opens one connection, to a SQLite file or a PostgreSQL server, and runs SQL on it so that
 * values, rows and failures look alike for both. The constructor fills either sqlite_ or
 * postgres_, and the other methods choose their path by which one is set. run() keeps statements
 * by their SQL text for reuse, and tidy() drops them when they grow too many, so it belongs
 * between statements, not within one. Errors of either engine come together in fail(), which turns
 * their codes into exception types. close() serves both the destructor and a failed opening, and
 * gives back this link's place in the count of open files that the process shares under a mutex.
 */
#include "platform/db/engine/Link.h"

#include "platform/db/engine/PostgreSQLClient.h"
#include "platform/db/engine/SQLiteEngine.h"

#include <QFileInfo>
#include <QUrl>

namespace db {
namespace {

// The longest wait for a lock on either engine; after it the statement fails and fail() reports
// RowLocked.
constexpr int lockTimeoutMs = 10'000;
constexpr size_t mostStatements = 1000;

} // namespace

Value bindable(const Value& value) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
    // A null QString is not a null Value, so it goes out as an empty text and not as NULL.
    case QMetaType::QString: return value.toString().isNull() ? Value(QString("")) : value;
    case QMetaType::QDate: return value.toDate().isValid() ? value.toDate().toString(Qt::ISODate) : Value();
    // Hours, minutes and seconds have two digits and milliseconds three, so five past seven is
    // "07:05:00.000" and such texts sort in the order of time.
    case QMetaType::QTime: return value.toTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDateTime: return value.toDateTime().toString("yyyy-MM-ddTHH:mm:ss.zzz");
    default: return value;
    }
}

Link::Link(const Settings& settings, bool isNew) : engine_(settings.engine), database_(settings.name) {
    // No destructor runs for an object whose constructor throws, so each branch closes what was
    // opened so far. ServerUnreachable and Damaged keep their type for the caller; other failures
    // become CannotOpen with the same message.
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
    sqlite::OpenFiles& files = sqlite::openFiles();
    // Held for the whole opening, so that no other link can change the count between the check and
    // the increment. When opening fails, the guard is released on the way out, before the
    // constructor's close() locks the same mutex.
    const std::lock_guard guard(files.mutex);
    const QString path = QFileInfo(settings.name).absoluteFilePath();
    // The file is checked only when no link of this process has it open.
    if (!isNew && files.links[path] == 0) sqlite::checkFile(settings.name);
    // Set together with the count: close() gives back one link exactly when openFile_ is not
    // empty.
    openFile_ = path;
    ++files.links[path];

    const sqlite::Library& library = sqlite::library();
    QByteArray name = settings.name.toUtf8();
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use one
    // link at the same time.
    int mode = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (!isNew) {
        // Opened so, SQLite refuses a missing file rather than make it. A connection that only reads cannot
        // check point either.
        const QUrl file = QUrl::fromLocalFile(QFileInfo(settings.name).absoluteFilePath());
        // The path is percent-encoded because a "?" or "#" in a file name would otherwise end the
        // path within the URI.
        name = "file:" + file.path(QUrl::FullyEncoded).toUtf8() + (settings.isReadOnly ? "?mode=ro" : "?mode=rw");
        mode |= SQLITE_OPEN_URI;
    }
    const int opened = library.sqlite3_open_v2(name.constData(), &sqlite_, mode, nullptr);
    // SQLite gives no handle only when it lacks the memory for one. After other errors there is a
    // handle, which holds the message for failOnSQLite() and still has to be closed.
    if (!sqlite_) throw Failure("Chyba databáze: " + database_);
    if (opened != SQLITE_OK) failOnSQLite();
    library.sqlite3_extended_result_codes(sqlite_, 1);
    library.sqlite3_busy_timeout(sqlite_, lockTimeoutMs);
    // Reading the schema proves the first page before the next statement may write to the file.
    run("SELECT COUNT(*) FROM sqlite_master", {});
    // A link that only reads stops here, since switching the journal mode may write to the file.
    if (settings.isReadOnly) return;
    runPlain("PRAGMA journal_mode = WAL");
    // In WAL mode FULL syncs the log at each commit, so a committed transaction survives a loss of
    // power; NORMAL would not promise that.
    runPlain("PRAGMA synchronous = FULL");
}

void Link::openPostgreSQL(const Settings& settings) {
    const postgresql::Client& library = postgresql::client();
    // The session is set up by the request to connect, not by statements after it. Most of its statements are short:
    // the server does not compile them, and starts processes of its own to help with one (each costs about as much as
    // a connection) only for a statement that it reckons long, as a report's; at its usual price for them, it would
    // choose them for a prepared statement of a millisecond once its tables have grown.
    const QByteArray host = settings.host.toUtf8(), port = QByteArray::number(settings.port),
                     database = settings.name.toUtf8(), application = settings.applicationName.toUtf8(),
                     options = "-c DateStyle=ISO -c client_min_messages=error -c jit=off "
                               "-c parallel_setup_cost=10000 -c lock_timeout=" +
                               QByteArray::number(lockTimeoutMs) +
                               (settings.isReadOnly ? " -c default_transaction_read_only=on" : "");
    std::vector<const char*> keywords{"dbname", "connect_timeout", "client_encoding", "application_name", "options"};
    std::vector<const char*> values{database.constData(), postgresql::connectTimeoutSeconds, "UTF8",
                                    application.constData(), options.constData()};
    // Without a host or port libpq falls back on its own defaults. Both lists must grow together,
    // as a keyword and its value are matched by position.
    if (!host.isEmpty()) keywords.push_back("host"), values.push_back(host.constData());
    if (settings.port != 0) keywords.push_back("port"), values.push_back(port.constData());
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    // The last 0 makes libpq take the database name literally, even if it looks like a connection
    // string.
    postgres_ = library.PQconnectdbParams(keywords.data(), values.data(), 0);
    if (!postgres_) throw Failure("Chyba databáze: nedostatek paměti");
    if (library.PQstatus(postgres_) != CONNECTION_OK) {
        const QString reason = postgresql::firstLine(library.PQerrorMessage(postgres_));
        // Tells a server that does not answer from one that answers but refuses, for instance
        // because the database does not exist. The reason was copied before, and postgres_ is left
        // for close(), as libpq wants PQfinish() after a failed connection too.
        if (!postgresql::serverAnswers(settings)) throw ServerUnreachable("Server není dostupný: " + reason);
        throw Failure("Chyba databáze: " + reason);
    }
}

// Normally the last connection to close copies the WAL into the database and deletes it; after
// this call both files stay as they are. It does nothing on PostgreSQL.
void Link::keepFilesOnClose() {
    if (sqlite_) sqlite::library().sqlite3_db_config(sqlite_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Link::close() {
    sqliteStatements_.clear(); // SQLite closes no connection that has statements left
    if (sqlite_) sqlite::library().sqlite3_close(sqlite_);
    sqlite_ = nullptr;
    // Only the local record has to go: the server drops its prepared statements when the session
    // ends.
    serverStatements_.clear();
    if (postgres_) postgresql::client().PQfinish(postgres_);
    postgres_ = nullptr;
    if (openFile_.isEmpty()) return;
    sqlite::OpenFiles& files = sqlite::openFiles();
    const std::lock_guard guard(files.mutex);
    // With the last link the entry goes as well, so the next opening checks the file again.
    if (--files.links[openFile_] == 0) files.links.erase(openFile_);
    openFile_.clear();
}

void Link::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite::library().sqlite3_finalize(statement);
}

// The map owns the statement. The pointer is good until tidy() or close() empties the map.
sqlite3_stmt* Link::preparedOnSQLite(const QString& sql) {
    if (const auto known = sqliteStatements_.find(sql); known != sqliteStatements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite::library().sqlite3_prepare16_v2(sqlite_, sql.utf16(), int(sql.size() * sizeof(QChar)), &statement,
                                               nullptr) != SQLITE_OK)
        failOnSQLite();
    // SQLite reports success but gives no statement for a text that is blank or only a comment.
    if (!statement) throw Failure("Chyba databáze: prázdný příkaz");
    return sqliteStatements_.emplace(sql, statement).first->second.get();
}

Result Link::runOnSQLite(const QString& sql, const Values& values) {
    sqlite3_stmt* const statement = preparedOnSQLite(sql);
    const sqlite::Library& library = sqlite::library();
    // Leaves the statement ready for its next run whatever happens, so that no read stays open.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> reset(statement, [](sqlite3_stmt* used) {
        sqlite::library().sqlite3_reset(used);
        sqlite::library().sqlite3_clear_bindings(used);
    });
    for (int at = 0; at < values.size(); ++at) {
        const Value value = bindable(values[at]);
        // SQLite counts parameters from 1.
        const int place = at + 1;
        int bound = SQLITE_OK;
        if (value.isNull()) {
            bound = library.sqlite3_bind_null(statement, place);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int: bound = library.sqlite3_bind_int(statement, place, value.toInt()); break;
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::ULong:
            case QMetaType::ULongLong: bound = library.sqlite3_bind_int64(statement, place, value.toLongLong()); break;
            case QMetaType::Float:
            case QMetaType::Double: bound = library.sqlite3_bind_double(statement, place, value.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                // SQLITE_TRANSIENT has SQLite copy the bytes at once, as the local array is gone
                // before the statement runs. The texts below need the same.
                bound =
                    library.sqlite3_bind_blob(statement, place, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString text = value.toString();
                bound = library.sqlite3_bind_text16(statement, place, text.utf16(), int(text.size() * sizeof(QChar)),
                                                    SQLITE_TRANSIENT);
            }
            }
        }
        if (bound != SQLITE_OK) failOnSQLite();
    }

    Result result;
    const int columns = library.sqlite3_column_count(statement);
    int stepped = SQLITE_OK;
    while ((stepped = library.sqlite3_step(statement)) == SQLITE_ROW) {
        Values& row = result.rows.emplace_back(columns);
        Value* const cells = row.data();
        for (int column = 0; column < columns; ++column) {
            switch (library.sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: cells[column] = Value(qint64(library.sqlite3_column_int64(statement, column))); break;
            case SQLITE_FLOAT: cells[column] = Value(library.sqlite3_column_double(statement, column)); break;
            // A null in SQLite carries no type of its own, so it is given as a null text.
            case SQLITE_NULL: cells[column] = Value(QMetaType::fromType<QString>()); break;
            case SQLITE_BLOB:
                cells[column] =
                    Value(QByteArray(static_cast<const char*>(library.sqlite3_column_blob(statement, column)),
                                     library.sqlite3_column_bytes(statement, column)));
                break;
            default: {
                // The file keeps its texts in UTF-8, which SQLite would otherwise convert into a buffer of its own.
                const auto* text = reinterpret_cast<const char*>(library.sqlite3_column_text(statement, column));
                // The length must be asked after the text, because it then counts the bytes of the
                // UTF-8 form.
                cells[column] = Value(QString::fromUtf8(text, library.sqlite3_column_bytes(statement, column)));
            }
            }
        }
    }
    if (stepped != SQLITE_DONE) failOnSQLite();
    // Only a statement without result columns gets a count; one with columns gives its rows
    // instead, even if there are none.
    if (columns == 0) {
        result.rowsAffected = library.sqlite3_changes(sqlite_);
        if (result.rowsAffected > 0) result.insertedId = library.sqlite3_last_insert_rowid(sqlite_);
    }
    return result;
}

// The first run of a text is sent unprepared, the second prepares it and runs it, and later ones
// only run it. A statement used once thus costs no extra trip to the server.
Result Link::runOnPostgreSQL(const QString& sql, const Values& values) {
    const postgresql::Client& library = postgresql::client();
    auto [known, isNew] = serverStatements_.try_emplace(sql);
    ServerStatement& statement = known->second;
    const postgresql::ServerValues given(values);
    const int count = int(values.size());
    if (isNew) {
        statement.text = postgresql::numbered(sql);
        return readOnPostgreSQL(library.PQexecParams(postgres_, statement.text.constData(), count, nullptr,
                                                     given.values.data(), given.lengths.data(), given.formats.data(),
                                                     0));
    }
    if (statement.name.isEmpty()) {
        const QByteArray name = "statement" + QByteArray::number(++preparedCount_);
        readOnPostgreSQL(library.PQprepare(postgres_, name.constData(), statement.text.constData(), 0, nullptr));
        // Set only once the server has accepted the statement; after a failure the next run
        // prepares it again under a new number.
        statement.name = name;
    }
    return readOnPostgreSQL(library.PQexecPrepared(postgres_, statement.name.constData(), count, given.values.data(),
                                                   given.lengths.data(), given.formats.data(), 0));
}

// Takes over the answer and frees it on every path. A null answer, which libpq gives when it has
// no memory or could not send, counts as a failure.
Result Link::readOnPostgreSQL(PGresult* answer) {
    const postgresql::Client& library = postgresql::client();
    const std::unique_ptr<PGresult, decltype(library.PQclear)> owned(answer, library.PQclear);
    const ExecStatusType status = answer ? library.PQresultStatus(answer) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) failOnPostgreSQL(answer);

    Result result;
    if (status == PGRES_COMMAND_OK) {
        // The count comes as text: "3" gives 3, and the empty text of a command that counts no
        // rows gives 0.
        result.rowsAffected = std::strtoll(library.PQcmdTuples(answer), nullptr, 10);
        return result;
    }
    const int columns = library.PQnfields(answer), rows = library.PQntuples(answer);
    std::vector<Oid> types(static_cast<size_t>(columns));
    std::vector<QMetaType> nullTypes(static_cast<size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        types[size_t(column)] = library.PQftype(answer, column);
        // Looked up once per column, so that a null cell still tells the type of its column.
        nullTypes[size_t(column)] = postgresql::metaTypeOf(types[size_t(column)]);
    }
    result.rows.reserve(rows);
    for (int at = 0; at < rows; ++at) {
        Values& row = result.rows.emplace_back(columns);
        Value* const cells = row.data();
        for (int column = 0; column < columns; ++column) {
            if (library.PQgetisnull(answer, at, column)) {
                cells[column] = Value(nullTypes[size_t(column)]);
                continue;
            }
            cells[column] = postgresql::valueFrom(types[size_t(column)], library.PQgetvalue(answer, at, column),
                                                  library.PQgetlength(answer, at, column));
        }
    }
    return result;
}

// A lost connection may leave no answer or one without a code. The code is then empty, which
// fail() turns into a plain Failure, and the message comes from the connection.
void Link::failOnPostgreSQL(PGresult* answer) const {
    const postgresql::Client& library = postgresql::client();
    const char* const code = answer ? library.PQresultErrorField(answer, PG_DIAG_SQLSTATE) : nullptr;
    const char* const message = answer ? library.PQresultErrorMessage(answer) : library.PQerrorMessage(postgres_);
    fail(QString::fromLatin1(code ? code : ""),
         postgresql::firstLine(message && *message ? message : library.PQerrorMessage(postgres_)));
}

Result Link::run(const QString& sql, const Values& values) {
    if (sqlite_) return runOnSQLite(sql, values);
    return runOnPostgreSQL(sql, values);
}

// On PostgreSQL `meanwhile` runs while the server works, and it must not use this link, which
// takes no other statement until the answer is read. On SQLite the two simply follow each other.
// If the sending fails, `meanwhile` has not run.
Result Link::runBeside(const QString& sql, const std::function<void()>& meanwhile) {
    if (sqlite_) {
        meanwhile();
        return runOnSQLite(sql, {});
    }
    const postgresql::Client& library = postgresql::client();
    if (!library.PQsendQueryParams(postgres_, sql.toUtf8().constData(), 0, nullptr, nullptr, nullptr, nullptr, 0))
        failOnPostgreSQL(nullptr);
    // The answer is read to its end also when the work in between fails, so that the link can take the next statement.
    const auto answer = [&] {
        PGresult* last = nullptr;
        // libpq is ready for the next statement only after PQgetResult() has returned null. The
        // last result is kept and the earlier ones are freed.
        while (PGresult* const next = library.PQgetResult(postgres_)) {
            if (last) library.PQclear(last);
            last = next;
        }
        return last;
    };
    try {
        meanwhile();
    } catch (...) {
        if (PGresult* const last = answer()) library.PQclear(last);
        throw;
    }
    return readOnPostgreSQL(answer());
}

void Link::runPlain(const QString& sql) {
    if (postgres_) {
        readOnPostgreSQL(postgresql::client().PQexec(postgres_, sql.toUtf8().constData()));
        return;
    }
    if (sqlite::library().sqlite3_exec(sqlite_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failOnSQLite();
}

// PQstatus() sends nothing: it knows of a break only after an earlier call has run into it.
bool Link::isBroken() const {
    return postgres_ && postgresql::client().PQstatus(postgres_) != CONNECTION_OK;
}

void Link::tidy() {
    if (sqliteStatements_.size() > mostStatements) sqliteStatements_.clear();
    if (postgres_ && serverStatements_.size() > mostStatements) {
        // Emptied before the server is asked, so that no name outlives its statement here.
        // preparedCount_ runs on, so new names cannot meet old ones even if the command fails.
        serverStatements_.clear();
        runPlain("DEALLOCATE ALL");
    }
}

void Link::failOnSQLite() const {
    const QString reason =
        QString::fromUtf16(static_cast<const char16_t*>(sqlite::library().sqlite3_errmsg16(sqlite_)));
    fail(QString::number(sqlite::library().sqlite3_extended_errcode(sqlite_)), reason);
}

// Every path throws, and the callers rely on it: they go on without checking after a call that
// failed.
void Link::fail(const QString& code, const QString& reason) const {
    if (engine_ == Engine::SQLite) {
        constexpr int busy = 5, corrupt = 11, notADatabase = 26, uniqueViolated = 2067;
        // Compared whole, because the low byte of 2067 is 19, which all violated constraints
        // share. The codes below are cut to that byte to catch their variants: 261 & 0xff is 5, so
        // it counts as busy.
        if (code.toInt() == uniqueViolated) throw DuplicateKey();
        if ((code.toInt() & 0xff) == corrupt || (code.toInt() & 0xff) == notADatabase) throw Damaged(database_);
        if ((code.toInt() & 0xff) == busy) throw RowLocked();
    } else {
        constexpr auto uniqueViolated = "23505", lockTimedOut = "55P03", deadlock = "40P01";
        constexpr auto dataCorrupted = "XX001", indexCorrupted = "XX002";
        if (code == uniqueViolated) throw DuplicateKey();
        if (code == dataCorrupted || code == indexCorrupted) throw Damaged(database_);
        // The server ends a deadlock by failing one of the transactions, so to the caller it looks
        // like a lock that was not obtained.
        if (code == lockTimedOut || code == deadlock) throw RowLocked();
    }
    throw Failure("Chyba databáze: " + reason.section('\n', 0, 0));
}

} // namespace db
