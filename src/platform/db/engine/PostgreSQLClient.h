#pragma once

#include "platform/db/engine/EngineLibrary.h"

#include <libpq-fe.h>

#include <vector>

/// PostgreSQL's client library, as a link uses it: its functions, and the values that travel to and from the server.
namespace db::postgresql {

constexpr auto connectTimeoutSeconds = "10";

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

const Client& client();

/// Whether a server answers at the settings' address, for a connection that was refused.
bool serverAnswers(const Settings& settings);

/// The first line of a message of the client library or the server.
QString firstLine(const char* message);

/// The statement with PostgreSQL's numbered placeholders for the question marks outside quotes.
QByteArray numbered(const QString& sql);

/// What a column of the server's type holds when it is null.
QMetaType metaTypeOf(Oid type);

/// The value of the server's text of a column of that type.
Value valueFrom(Oid type, const char* text, int length);

/// The values of a statement as the server reads them: texts, but for bytes.
struct ServerValues {
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;

    explicit ServerValues(const Values& given);
};

} // namespace db::postgresql
