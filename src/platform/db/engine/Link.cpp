#include "platform/db/engine/Link.h"

#include "platform/system/SharedLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <libpq-fe.h>
#include <map>
#include <mutex>
#include <sqlite3.h>

namespace db {
namespace {

constexpr int lockTimeoutMs = 10'000;
constexpr auto connectTimeoutSeconds = "10";
constexpr size_t mostStatements = 1000;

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

/// The engines' client libraries are opened when a link first needs one: a station that works on SQLite never loads
/// PostgreSQL's, nor the twenty libraries that it brings, and one that works on PostgreSQL never loads SQLite.
template <class Function>
Function* engineFunction(sys::SharedLibrary& library, const char* name, const char* engine) {
    if (Function* const function = library.function<Function>(name)) return function;
    throw Failure(QString("Chybí knihovna ") + engine + ": " + library.missing());
}

#define DB_ENGINE_FUNCTION(name)                                                                                       \
    decltype(::name)* const name = engineFunction<decltype(::name)>(library, #name, engine);

/// PostgreSQL's client library and the functions that a link uses, found once. Its twenty libraries resolve some ten
/// thousand symbols as they load, holding the loader's lock that the window's thread needs for its plug-ins; looked
/// up first among the library's own dependencies, each symbol is found in half the time.
struct Client {
    static constexpr auto engine = "PostgreSQL";
    sys::SharedLibrary library{"libpq.so.5", sys::SharedLibrary::Lookup::ownFirst};
    DB_ENGINE_FUNCTION(PQpingParams)
    DB_ENGINE_FUNCTION(PQconnectdbParams)
    DB_ENGINE_FUNCTION(PQstatus)
    DB_ENGINE_FUNCTION(PQerrorMessage)
    DB_ENGINE_FUNCTION(PQfinish)
    DB_ENGINE_FUNCTION(PQexec)
    DB_ENGINE_FUNCTION(PQexecParams)
    DB_ENGINE_FUNCTION(PQprepare)
    DB_ENGINE_FUNCTION(PQexecPrepared)
    DB_ENGINE_FUNCTION(PQsendQueryParams)
    DB_ENGINE_FUNCTION(PQgetResult)
    DB_ENGINE_FUNCTION(PQresultStatus)
    DB_ENGINE_FUNCTION(PQresultErrorField)
    DB_ENGINE_FUNCTION(PQresultErrorMessage)
    DB_ENGINE_FUNCTION(PQclear)
    DB_ENGINE_FUNCTION(PQntuples)
    DB_ENGINE_FUNCTION(PQnfields)
    DB_ENGINE_FUNCTION(PQftype)
    DB_ENGINE_FUNCTION(PQgetisnull)
    DB_ENGINE_FUNCTION(PQgetvalue)
    DB_ENGINE_FUNCTION(PQgetlength)
    DB_ENGINE_FUNCTION(PQcmdTuples)
    DB_ENGINE_FUNCTION(PQunescapeBytea)
    DB_ENGINE_FUNCTION(PQfreemem)
};

const Client& client() {
    static const Client functions;
    return functions;
}

/// SQLite's library, likewise.
struct Embedded {
    static constexpr auto engine = "SQLite";
    sys::SharedLibrary library{"libsqlite3.so.0"};
    DB_ENGINE_FUNCTION(sqlite3_open_v2)
    DB_ENGINE_FUNCTION(sqlite3_close)
    DB_ENGINE_FUNCTION(sqlite3_extended_result_codes)
    DB_ENGINE_FUNCTION(sqlite3_busy_timeout)
    DB_ENGINE_FUNCTION(sqlite3_db_config)
    DB_ENGINE_FUNCTION(sqlite3_prepare16_v2)
    DB_ENGINE_FUNCTION(sqlite3_finalize)
    DB_ENGINE_FUNCTION(sqlite3_reset)
    DB_ENGINE_FUNCTION(sqlite3_clear_bindings)
    DB_ENGINE_FUNCTION(sqlite3_bind_null)
    DB_ENGINE_FUNCTION(sqlite3_bind_int)
    DB_ENGINE_FUNCTION(sqlite3_bind_int64)
    DB_ENGINE_FUNCTION(sqlite3_bind_double)
    DB_ENGINE_FUNCTION(sqlite3_bind_blob)
    DB_ENGINE_FUNCTION(sqlite3_bind_text16)
    DB_ENGINE_FUNCTION(sqlite3_step)
    DB_ENGINE_FUNCTION(sqlite3_column_count)
    DB_ENGINE_FUNCTION(sqlite3_column_type)
    DB_ENGINE_FUNCTION(sqlite3_column_int64)
    DB_ENGINE_FUNCTION(sqlite3_column_double)
    DB_ENGINE_FUNCTION(sqlite3_column_blob)
    DB_ENGINE_FUNCTION(sqlite3_column_bytes)
    DB_ENGINE_FUNCTION(sqlite3_column_text)
    DB_ENGINE_FUNCTION(sqlite3_changes)
    DB_ENGINE_FUNCTION(sqlite3_last_insert_rowid)
    DB_ENGINE_FUNCTION(sqlite3_exec)
    DB_ENGINE_FUNCTION(sqlite3_errmsg16)
    DB_ENGINE_FUNCTION(sqlite3_extended_errcode)
};

#undef DB_ENGINE_FUNCTION

const Embedded& embedded() {
    static const Embedded functions;
    return functions;
}

bool serverAnswers(const Settings& settings) {
    const QByteArray host = settings.host.toUtf8(), port = QByteArray::number(settings.port);
    const char* const keywords[] = {"host", "port", "connect_timeout", nullptr};
    const char* const values[] = {host.constData(), port.constData(), connectTimeoutSeconds, nullptr};
    return client().PQpingParams(keywords, values, 0) == PQPING_OK;
}

QString firstLine(const char* message) {
    return QString::fromUtf8(message).section('\n', 0, 0);
}

/// The statement with PostgreSQL's numbered placeholders for the question marks outside quotes.
QByteArray numbered(const QString& sql) {
    const QByteArray text = sql.toUtf8();
    QByteArray result;
    result.reserve(text.size() + 16);
    char quote = 0;
    int placeholders = 0;
    for (const char character : text) {
        if (quote) {
            if (character == quote) quote = 0;
        } else if (character == '\'' || character == '"') {
            quote = character;
        } else if (character == '?') {
            result += '$' + QByteArray::number(++placeholders);
            continue;
        }
        result += character;
    }
    return result;
}

/// Object identifiers of the types that the server gives.
enum ServerType : Oid {
    booleanType = 16,
    byteaType = 17,
    bigintType = 20,
    smallintType = 21,
    integerType = 23,
    oidType = 26,
    realType = 700,
    doubleType = 701,
    dateType = 1082,
    timeType = 1083,
    timestampType = 1114,
    timestampWithZoneType = 1184,
    numericType = 1700,
};

QMetaType metaTypeOf(Oid type) {
    switch (type) {
    case booleanType: return QMetaType::fromType<bool>();
    case byteaType: return QMetaType::fromType<QByteArray>();
    case bigintType: return QMetaType::fromType<qint64>();
    case smallintType:
    case integerType:
    case oidType: return QMetaType::fromType<int>();
    case realType:
    case doubleType:
    case numericType: return QMetaType::fromType<double>();
    case dateType: return QMetaType::fromType<QDate>();
    case timeType: return QMetaType::fromType<QTime>();
    case timestampType:
    case timestampWithZoneType: return QMetaType::fromType<QDateTime>();
    default: return QMetaType::fromType<QString>();
    }
}

/// "2024-12-31", as the server writes a date in the ISO style; read by hand, it costs a tenth of a general conversion.
QDate dateFrom(const char* text, int length) {
    const auto digits = [&](int from, int count) {
        int number = 0;
        for (int at = from; at < from + count; ++at) {
            if (text[at] < '0' || text[at] > '9') return -1;
            number = number * 10 + (text[at] - '0');
        }
        return number;
    };
    if (length == 10 && text[4] == '-' && text[7] == '-') {
        const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
        if (year >= 0 && month >= 0 && day >= 0) return QDate(year, month, day);
    }
    return QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate);
}

Value valueFrom(Oid type, const char* text, int length) {
    switch (type) {
    case booleanType: return Value(text[0] == 't');
    case bigintType: return Value(qint64(std::strtoll(text, nullptr, 10)));
    case smallintType:
    case integerType:
    case oidType: return Value(int(std::strtol(text, nullptr, 10)));
    case realType:
    case doubleType:
    case numericType: return Value(QByteArrayView(text, length).toDouble());
    case dateType: return Value(dateFrom(text, length));
    case timeType: return Value(QTime::fromString(QString::fromLatin1(text, length), Qt::ISODateWithMs));
    case timestampType: {
        // Written without a zone, as the station's time.
        const QString moment = QString::fromLatin1(text, length);
        return Value(
            QDateTime(dateFrom(text, std::min(length, 10)), QTime::fromString(moment.mid(11), Qt::ISODateWithMs)));
    }
    case timestampWithZoneType:
        return Value(QDateTime::fromString(QString::fromLatin1(text, length), Qt::ISODateWithMs).toLocalTime());
    case byteaType: {
        size_t size = 0;
        unsigned char* bytes = client().PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        if (!bytes) throw Failure("Chyba databáze: nedostatek paměti");
        Value value(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)));
        client().PQfreemem(bytes);
        return value;
    }
    default: return Value(QString::fromUtf8(text, length));
    }
}

/// The values of a statement as the server reads them: texts, but for bytes.
struct ServerValues {
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;

    explicit ServerValues(const Values& given)
        : texts(size_t(given.size())), values(size_t(given.size())), lengths(size_t(given.size())),
          formats(size_t(given.size())) {
        for (qsizetype at = 0; at < given.size(); ++at) {
            const Value value = bindable(given[at]);
            if (value.isNull()) continue;
            QByteArray& text = texts[size_t(at)];
            switch (value.typeId()) {
            case QMetaType::Bool: text = value.toBool() ? "true" : "false"; break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::ULong:
            case QMetaType::ULongLong: text = QByteArray::number(value.toLongLong()); break;
            case QMetaType::Float:
            case QMetaType::Double:
                text = QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
                break;
            case QMetaType::QByteArray:
                text = value.toByteArray();
                formats[size_t(at)] = 1;
                break;
            default: text = value.toString().toUtf8();
            }
            values[size_t(at)] = text.constData();
            lengths[size_t(at)] = int(text.size());
        }
    }
};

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

Link::Link(const Settings& settings, bool isNew) : engine_(settings.engine), database_(settings.name) {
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

    const Embedded& library = embedded();
    QByteArray name = settings.name.toUtf8();
    int mode = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (!isNew) {
        // Opened so, SQLite refuses a missing file rather than make it. A connection that only reads cannot
        // check point either.
        const QUrl file = QUrl::fromLocalFile(QFileInfo(settings.name).absoluteFilePath());
        name = "file:" + file.path(QUrl::FullyEncoded).toUtf8() + (settings.isReadOnly ? "?mode=ro" : "?mode=rw");
        mode |= SQLITE_OPEN_URI;
    }
    const int opened = library.sqlite3_open_v2(name.constData(), &sqlite_, mode, nullptr);
    if (!sqlite_) throw Failure("Chyba databáze: " + database_);
    if (opened != SQLITE_OK) failOnSQLite();
    library.sqlite3_extended_result_codes(sqlite_, 1);
    library.sqlite3_busy_timeout(sqlite_, lockTimeoutMs);
    // Reading the schema proves the first page before the next statement may write to the file.
    run("SELECT COUNT(*) FROM sqlite_master", {});
    if (settings.isReadOnly) return;
    runPlain("PRAGMA journal_mode = WAL");
    runPlain("PRAGMA synchronous = FULL");
}

void Link::openPostgreSQL(const Settings& settings) {
    const Client& library = client();
    // The session is set up by the request to connect, not by statements after it.
    const QByteArray host = settings.host.toUtf8(), port = QByteArray::number(settings.port),
                     database = settings.name.toUtf8(), application = settings.applicationName.toUtf8(),
                     options = "-c DateStyle=ISO -c client_min_messages=error -c jit=off -c lock_timeout=" +
                               QByteArray::number(lockTimeoutMs) +
                               (settings.isReadOnly ? " -c default_transaction_read_only=on" : "");
    std::vector<const char*> keywords{"dbname", "connect_timeout", "client_encoding", "application_name", "options"};
    std::vector<const char*> values{database.constData(), connectTimeoutSeconds, "UTF8", application.constData(),
                                    options.constData()};
    if (!host.isEmpty()) keywords.push_back("host"), values.push_back(host.constData());
    if (settings.port != 0) keywords.push_back("port"), values.push_back(port.constData());
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    postgres_ = library.PQconnectdbParams(keywords.data(), values.data(), 0);
    if (!postgres_) throw Failure("Chyba databáze: nedostatek paměti");
    if (library.PQstatus(postgres_) != CONNECTION_OK) {
        const QString reason = firstLine(library.PQerrorMessage(postgres_));
        if (!serverAnswers(settings)) throw ServerUnreachable("Server není dostupný: " + reason);
        throw Failure("Chyba databáze: " + reason);
    }
}

void Link::keepFilesOnClose() {
    if (sqlite_) embedded().sqlite3_db_config(sqlite_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Link::close() {
    sqliteStatements_.clear(); // SQLite closes no connection that has statements left
    if (sqlite_) embedded().sqlite3_close(sqlite_);
    sqlite_ = nullptr;
    serverStatements_.clear();
    if (postgres_) client().PQfinish(postgres_);
    postgres_ = nullptr;
    if (openFile_.isEmpty()) return;
    OpenFiles& files = openFiles();
    const std::lock_guard guard(files.mutex);
    if (--files.links[openFile_] == 0) files.links.erase(openFile_);
    openFile_.clear();
}

void Link::Finalizer::operator()(sqlite3_stmt* statement) const {
    embedded().sqlite3_finalize(statement);
}

sqlite3_stmt* Link::preparedOnSQLite(const QString& sql) {
    if (const auto known = sqliteStatements_.find(sql); known != sqliteStatements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (embedded().sqlite3_prepare16_v2(sqlite_, sql.utf16(), int(sql.size() * sizeof(QChar)), &statement, nullptr) !=
        SQLITE_OK)
        failOnSQLite();
    if (!statement) throw Failure("Chyba databáze: prázdný příkaz");
    return sqliteStatements_.emplace(sql, statement).first->second.get();
}

Result Link::runOnSQLite(const QString& sql, const Values& values) {
    sqlite3_stmt* const statement = preparedOnSQLite(sql);
    const Embedded& library = embedded();
    // Leaves the statement ready for its next run whatever happens, so that no read stays open.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> reset(statement, [](sqlite3_stmt* used) {
        embedded().sqlite3_reset(used);
        embedded().sqlite3_clear_bindings(used);
    });
    for (int at = 0; at < values.size(); ++at) {
        const Value value = bindable(values[at]);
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
            case SQLITE_NULL: cells[column] = Value(QMetaType::fromType<QString>()); break;
            case SQLITE_BLOB:
                cells[column] =
                    Value(QByteArray(static_cast<const char*>(library.sqlite3_column_blob(statement, column)),
                                     library.sqlite3_column_bytes(statement, column)));
                break;
            default: {
                // The file keeps its texts in UTF-8, which SQLite would otherwise convert into a buffer of its own.
                const auto* text = reinterpret_cast<const char*>(library.sqlite3_column_text(statement, column));
                cells[column] = Value(QString::fromUtf8(text, library.sqlite3_column_bytes(statement, column)));
            }
            }
        }
    }
    if (stepped != SQLITE_DONE) failOnSQLite();
    if (columns == 0) {
        result.rowsAffected = library.sqlite3_changes(sqlite_);
        if (result.rowsAffected > 0) result.insertedId = library.sqlite3_last_insert_rowid(sqlite_);
    }
    return result;
}

Result Link::runOnPostgreSQL(const QString& sql, const Values& values) {
    const Client& library = client();
    auto [known, isNew] = serverStatements_.try_emplace(sql);
    ServerStatement& statement = known->second;
    const ServerValues given(values);
    const int count = int(values.size());
    if (isNew) {
        statement.text = numbered(sql);
        return readOnPostgreSQL(library.PQexecParams(postgres_, statement.text.constData(), count, nullptr,
                                                     given.values.data(), given.lengths.data(), given.formats.data(),
                                                     0));
    }
    if (statement.name.isEmpty()) {
        const QByteArray name = "statement" + QByteArray::number(++preparedCount_);
        readOnPostgreSQL(library.PQprepare(postgres_, name.constData(), statement.text.constData(), 0, nullptr));
        statement.name = name;
    }
    return readOnPostgreSQL(library.PQexecPrepared(postgres_, statement.name.constData(), count, given.values.data(),
                                                   given.lengths.data(), given.formats.data(), 0));
}

Result Link::readOnPostgreSQL(PGresult* answer) {
    const Client& library = client();
    const std::unique_ptr<PGresult, decltype(library.PQclear)> owned(answer, library.PQclear);
    const ExecStatusType status = answer ? library.PQresultStatus(answer) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) failOnPostgreSQL(answer);

    Result result;
    if (status == PGRES_COMMAND_OK) {
        result.rowsAffected = std::strtoll(library.PQcmdTuples(answer), nullptr, 10);
        return result;
    }
    const int columns = library.PQnfields(answer), rows = library.PQntuples(answer);
    std::vector<Oid> types(static_cast<size_t>(columns));
    std::vector<QMetaType> nullTypes(static_cast<size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        types[size_t(column)] = library.PQftype(answer, column);
        nullTypes[size_t(column)] = metaTypeOf(types[size_t(column)]);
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
            cells[column] = valueFrom(types[size_t(column)], library.PQgetvalue(answer, at, column),
                                      library.PQgetlength(answer, at, column));
        }
    }
    return result;
}

void Link::failOnPostgreSQL(PGresult* answer) const {
    const Client& library = client();
    const char* const code = answer ? library.PQresultErrorField(answer, PG_DIAG_SQLSTATE) : nullptr;
    const char* const message = answer ? library.PQresultErrorMessage(answer) : library.PQerrorMessage(postgres_);
    fail(QString::fromLatin1(code ? code : ""),
         firstLine(message && *message ? message : library.PQerrorMessage(postgres_)));
}

Result Link::run(const QString& sql, const Values& values) {
    if (sqlite_) return runOnSQLite(sql, values);
    return runOnPostgreSQL(sql, values);
}

Result Link::runBeside(const QString& sql, const std::function<void()>& meanwhile) {
    if (sqlite_) {
        meanwhile();
        return runOnSQLite(sql, {});
    }
    const Client& library = client();
    if (!library.PQsendQueryParams(postgres_, sql.toUtf8().constData(), 0, nullptr, nullptr, nullptr, nullptr, 0))
        failOnPostgreSQL(nullptr);
    // The answer is read to its end also when the work in between fails, so that the link can take the next statement.
    const auto answer = [&] {
        PGresult* last = nullptr;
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
        readOnPostgreSQL(client().PQexec(postgres_, sql.toUtf8().constData()));
        return;
    }
    if (embedded().sqlite3_exec(sqlite_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failOnSQLite();
}

bool Link::isBroken() const {
    return postgres_ && client().PQstatus(postgres_) != CONNECTION_OK;
}

void Link::tidy() {
    if (sqliteStatements_.size() > mostStatements) sqliteStatements_.clear();
    if (postgres_ && serverStatements_.size() > mostStatements) {
        serverStatements_.clear();
        runPlain("DEALLOCATE ALL");
    }
}

void Link::failOnSQLite() const {
    const QString reason = QString::fromUtf16(static_cast<const char16_t*>(embedded().sqlite3_errmsg16(sqlite_)));
    fail(QString::number(embedded().sqlite3_extended_errcode(sqlite_)), reason);
}

void Link::fail(const QString& code, const QString& reason) const {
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
    throw Failure("Chyba databáze: " + reason.section('\n', 0, 0));
}

} // namespace db
