/*
 * Hands out connection settings for databases under a random name and clears them away at the end.
 * An SQLite database is a file in a temporary folder that disappears with the object. On
 * PostgreSQL the random name is the prefix by which the destructor finds what to drop, so
 * settings() must put it in front of each alias.
 */
#include "support/ScratchDatabase.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

constexpr auto loopback = "127.0.0.1";

int serverPort() {
    const int port = qEnvironmentVariableIntValue("PGPORT");
    if (port == 0) throw Error("This test needs the PostgreSQL server that ./test starts");
    return port;
}

void dropDatabases(const QString& serverName) {
    QSqlDatabase server = QSqlDatabase::addDatabase("QPSQL", serverName);
    server.setHostName(loopback);
    server.setDatabaseName("postgres");
    // An unreachable server ends the clean-up quietly, since this runs from a destructor.
    if (!server.open()) return;
    QSqlQuery names("SELECT datname FROM pg_database WHERE starts_with(datname, '" + serverName + "_')", server);
    // FORCE ends sessions that are still connected, which would otherwise make the drop fail.
    while (names.next())
        QSqlQuery("DROP DATABASE \"" + names.value(0).toString() + "\" WITH (FORCE)", server);
}

} // namespace

ScratchDatabase::ScratchDatabase(db::Engine engine)
    : engine_(engine), serverName_('t' + QString::number(QRandomGenerator::system()->generate64(), 36)) {}

ScratchDatabase::~ScratchDatabase() {
    if (engine_ != db::Engine::PostgreSQL) return;
    dropDatabases(serverName_);
    // The connection may be removed only when no handle or query uses it; those were local to
    // dropDatabases() and are gone by now.
    QSqlDatabase::removeDatabase(serverName_);
}

db::Settings ScratchDatabase::settings(const QString& alias) const {
    if (engine_ == db::Engine::SQLite) return {.engine = engine_, .name = folder_.filePath(alias + ".sqlite")};
    return {.engine = engine_, .name = serverName_ + '_' + alias.toLower(), .host = loopback, .port = serverPort()};
}
