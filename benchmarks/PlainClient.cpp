/*
 * Runs SQL for the floors straight through sqlite3 or libpq, behind one pair of classes. A client
 * opens one connection, and whichever engine handle is set decides the branch that its calls and
 * its statements' calls take. A statement is prepared by its client, then executed with values and
 * read row by row; SQLite fetches each row as it is asked for, while PostgreSQL has delivered the
 * whole result by the time execution returns. Failures of either library end in one function that
 * throws the engine's own message.
 */
#include "PlainClient.h"

#include "platform/text/Error.h"

#include <QDateTime>
#include <QScopeGuard>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace bench {
namespace {

// Serves both engines: SQLite's busy timeout, and PostgreSQL's lock_timeout, which reads a bare
// number as milliseconds.
constexpr int lockTimeoutMs = 10'000;

/// Object identifiers of the server's types that a floor reads as more than text.
enum ServerType : Oid {
    booleanType = 16,
    bigintType = 20,
    smallintType = 21,
    integerType = 23,
    realType = 700,
    doubleType = 701,
    dateType = 1082,
    timestampType = 1114,
    numericType = 1700,
};

/// Dates and times travel as ISO text, as ours sends them.
QByteArray textOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? "true" : "false";
    // The fewest digits that read back as the same double, so 0.1 travels as "0.1".
    case QMetaType::Double: return QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QTime: return value.toTime().toString(Qt::ISODateWithMs).toUtf8();
    case QMetaType::QDateTime: return value.toDateTime().toString("yyyy-MM-ddTHH:mm:ss.zzz").toUtf8();
    default: return value.toString().toUtf8();
    }
}

/// The statement with PostgreSQL's numbered placeholders for the question marks outside quotes.
QByteArray numbered(const QString& sql) {
    QByteArray result;
    char quote = 0;
    int placeholders = 0;
    // Going byte by byte is enough, since quotes and question marks never occur inside a longer
    // UTF-8 character. "a = ? AND b = '?' AND c = ?" becomes "a = $1 AND b = '?' AND c = $2". A
    // doubled quote inside a literal closes and reopens it, which leaves the state right.
    for (const char character : sql.toUtf8()) {
        if (quote && character == quote)
            quote = 0;
        else if (!quote && (character == '\'' || character == '"'))
            quote = character;
        else if (!quote && character == '?') {
            result += '$' + QByteArray::number(++placeholders);
            continue;
        }
        result += character;
    }
    return result;
}

// Expects a value that is not null, in text format. Numerics become doubles, so a sum compares
// directly with one computed in C++.
QVariant serverValue(Oid type, const char* text, int length) {
    switch (type) {
    case booleanType: return text[0] == 't';
    case bigintType:
    case smallintType:
    case integerType: return qint64(std::strtoll(text, nullptr, 10));
    case realType:
    case doubleType:
    case numericType: return QByteArrayView(text, length).toDouble();
    case dateType: return QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case timestampType: {
        const QString moment = QString::fromLatin1(text, length);
        // In "2022-01-01 08:05:00.250" the date is the first 10 characters and the time starts at
        // 11, after the space. This relies on the DateStyle set when connecting.
        return QDateTime(QDate::fromString(moment.left(10), Qt::ISODate),
                         QTime::fromString(moment.mid(11), Qt::ISODateWithMs));
    }
    default: return QString::fromUtf8(text, length);
    }
}

} // namespace

PlainClient::PlainClient(const db::Settings& settings) : engine_(settings.engine) {
    if (engine_ == db::Engine::SQLite) {
        // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
        if (sqlite3_open_v2(settings.name.toUtf8().constData(), &sqlite_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail();
        sqlite3_busy_timeout(sqlite_, lockTimeoutMs);
        // The file keeps the journal mode that the program gave it.
        execute("PRAGMA synchronous = FULL");
        return;
    }
    // The session plans and waits as the program's does.
    const QByteArray host = settings.host.toUtf8(), port = QByteArray::number(settings.port),
                     database = settings.name.toUtf8(),
                     options = "-c DateStyle=ISO -c jit=off -c parallel_setup_cost=10000 -c lock_timeout=" +
                               QByteArray::number(lockTimeoutMs);
    // Keywords and values pair up by position, and both arrays must end in a null pointer. The
    // byte arrays above are named so that their text lives until the connection is made.
    const char* const keywords[] = {"host", "port", "dbname", "client_encoding", "options", nullptr};
    const char* const values[] = {host.constData(), port.constData(),    database.constData(),
                                  "UTF8",           options.constData(), nullptr};
    postgres_ = PQconnectdbParams(keywords, values, 0);
    if (PQstatus(postgres_) != CONNECTION_OK) fail();
}

PlainClient::~PlainClient() {
    if (sqlite_) sqlite3_close_v2(sqlite_);
    if (postgres_) PQfinish(postgres_);
}

// The message is copied into the exception before the stack unwinds, so a caller may leave the
// clearing of its answer to a scope guard. Without an answer, or with an empty message in it, the
// connection's last error is used.
void PlainClient::fail(PGresult* answer) const {
    if (sqlite_) throw Error(QString::fromUtf8(sqlite3_errmsg(sqlite_)));
    const char* message = answer ? PQresultErrorMessage(answer) : nullptr;
    throw Error(QString::fromUtf8(message && *message ? message : PQerrorMessage(postgres_)).trimmed());
}

void PlainClient::execute(const QString& sql) const {
    if (sqlite_) {
        if (sqlite3_exec(sqlite_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
        return;
    }
    PGresult* const answer = PQexec(postgres_, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(answer);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        // fail() throws and so never reaches the PQclear below; the guard frees the answer on this
        // path.
        const auto cleared = qScopeGuard([answer] { PQclear(answer); });
        fail(answer);
    }
    PQclear(answer);
}

PlainStatement PlainClient::prepare(const QString& sql) const {
    return PlainStatement(*this, sql);
}

void PlainClient::begin() const {
    // SQLite's plain BEGIN would put off the write lock until the first write; IMMEDIATE waits for
    // it here. On PostgreSQL the rows are locked later, by the SELECT from locking().
    execute(engine_ == db::Engine::PostgreSQL ? "BEGIN" : "BEGIN IMMEDIATE");
}

PlainStatement PlainClient::locking(const QString& select) const {
    return prepare(engine_ == db::Engine::PostgreSQL ? select + " FOR UPDATE" : select);
}

PlainStatement PlainClient::newestBalance(const QString& journal) const {
    const QString order = engine_ == db::Engine::PostgreSQL ? "den_rad + 0" : "den_rad";
    // The journal's name is joined into the text because a placeholder can stand only for a value,
    // not for a table.
    return prepare("SELECT den_zas FROM " + journal + " WHERE den_kav_key = ? AND den_ind_key = ? ORDER BY " + order +
                   " DESC LIMIT 1");
}

PlainStatement::PlainStatement(const PlainClient& client, const QString& sql) : client_(&client) {
    if (client.sqlite_) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(client.sqlite_, text.constData(), int(text.size()), &sqlite_, nullptr) != SQLITE_OK)
            client.fail();
        return;
    }
    // Names must differ within a session, so the client counts them: "plain1", "plain2" and so on.
    name_ = "plain" + QByteArray::number(++client.prepared_);
    // No parameter types are given, so the server infers each from its place in the statement;
    // that is why execute() can send every value as text.
    PGresult* const answer = PQprepare(client.postgres_, name_.constData(), numbered(sql).constData(), 0, nullptr);
    const auto cleared = qScopeGuard([answer] { PQclear(answer); });
    if (PQresultStatus(answer) != PGRES_COMMAND_OK) client.fail(answer);
}

// The source is left with null handles, so its destructor frees nothing.
PlainStatement::PlainStatement(PlainStatement&& other) noexcept
    : client_(other.client_), sqlite_(std::exchange(other.sqlite_, nullptr)), hasRow_(other.hasRow_),
      name_(std::move(other.name_)), answer_(std::exchange(other.answer_, nullptr)), row_(other.row_) {}

// Swapping hands the old handles to the other statement, whose destructor releases them.
PlainStatement& PlainStatement::operator=(PlainStatement&& other) noexcept {
    std::swap(client_, other.client_);
    std::swap(sqlite_, other.sqlite_);
    std::swap(hasRow_, other.hasRow_);
    std::swap(name_, other.name_);
    std::swap(answer_, other.answer_);
    std::swap(row_, other.row_);
    return *this;
}

PlainStatement::~PlainStatement() {
    if (sqlite_) sqlite3_finalize(sqlite_);
    if (answer_) PQclear(answer_);
}

void PlainStatement::execute(const QVariantList& values) {
    if (sqlite_) {
        // SQLite refuses new bindings on a statement that is still being stepped. A reset keeps
        // the old bindings, so pass a value for every placeholder at each run.
        sqlite3_reset(sqlite_);
        hasRow_ = false;
        for (int at = 0; at < values.size(); ++at) {
            const QVariant& value = values[at];
            int bound = SQLITE_OK;
            // Null is tested before the type, so a null QVariant of a date or number type is bound
            // as NULL too.
            switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
            case QMetaType::UnknownType: bound = sqlite3_bind_null(sqlite_, at + 1); break;
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::LongLong: bound = sqlite3_bind_int64(sqlite_, at + 1, value.toLongLong()); break;
            case QMetaType::Double: bound = sqlite3_bind_double(sqlite_, at + 1, value.toDouble()); break;
            default: {
                const QByteArray text = textOf(value);
                // SQLITE_TRANSIENT makes SQLite take its own copy, since the text is gone at the
                // end of this block.
                bound = sqlite3_bind_text(sqlite_, at + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
            }
            if (bound != SQLITE_OK) client_->fail();
        }
        // A statement without result columns has to be stepped here to take effect. A SELECT
        // starts only at the caller's first next(), so its errors surface there.
        if (sqlite3_column_count(sqlite_) == 0) next();
        return;
    }
    // The texts own the bytes that the pointers refer to until the call returns. A pointer left
    // null is sent as NULL, which differs from an empty text.
    std::vector<QByteArray> texts(size_t(values.size()));
    std::vector<const char*> given(size_t(values.size()));
    for (size_t at = 0; at < texts.size(); ++at)
        if (!values[qsizetype(at)].isNull()) given[at] = (texts[at] = textOf(values[qsizetype(at)])).constData();
    if (answer_) PQclear(answer_);
    answer_ =
        PQexecPrepared(client_->postgres_, name_.constData(), int(given.size()), given.data(), nullptr, nullptr, 0);
    // Before the first row, because next() advances first: with two rows it gives true at 0 and 1,
    // and false at 2.
    row_ = -1;
    const ExecStatusType status = PQresultStatus(answer_);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) client_->fail(answer_);
}

bool PlainStatement::next() {
    if (!sqlite_) return ++row_ < PQntuples(answer_);
    const int stepped = sqlite3_step(sqlite_);
    hasRow_ = stepped == SQLITE_ROW;
    if (hasRow_) return true;
    // No read stays open once the rows are read.
    if (sqlite3_reset(sqlite_) != SQLITE_OK) client_->fail();
    return false;
}

QVariant PlainStatement::value(int column) const {
    if (!sqlite_) {
        // Asked first, because PQgetvalue gives an empty string for a null as well.
        if (PQgetisnull(answer_, row_, column)) return {};
        return serverValue(PQftype(answer_, column), PQgetvalue(answer_, row_, column),
                           PQgetlength(answer_, row_, column));
    }
    // SQLite's type belongs to the value, not the column. Dates bound as text come back as text
    // here, and truths as 0 or 1.
    switch (sqlite3_column_type(sqlite_, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return qint64(sqlite3_column_int64(sqlite_, column));
    case SQLITE_FLOAT: return sqlite3_column_double(sqlite_, column);
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sqlite_, column)),
                                 sqlite3_column_bytes(sqlite_, column));
    }
}

int PlainStatement::columns() const {
    // SQLite knows the columns once the statement is prepared; PostgreSQL's count comes from the
    // answer, so execute() must come first.
    return sqlite_ ? sqlite3_column_count(sqlite_) : PQnfields(answer_);
}

QString PlainStatement::columnName(int column) const {
    return QString::fromUtf8(sqlite_ ? sqlite3_column_name(sqlite_, column) : PQfname(answer_, column));
}

QVariantList PlainStatement::run(const QVariantList& values) {
    execute(values);
    QVariantList row;
    const int count = columns();
    // The count is tested before next(): execute() has already run a statement without columns,
    // and on SQLite another step would run it again. Each row overwrites the one before, and with
    // no rows the list stays empty.
    while (count > 0 && next()) {
        row.resize(count);
        for (int column = 0; column < count; ++column)
            row[column] = value(column);
    }
    return row;
}

std::vector<QVariantList> PlainStatement::rows(const QVariantList& values) {
    execute(values);
    std::vector<QVariantList> all;
    const int count = columns();
    while (next()) {
        QVariantList& row = all.emplace_back();
        row.reserve(count);
        for (int column = 0; column < count; ++column)
            row << value(column);
    }
    return all;
}

} // namespace bench
