/*
 * Takes a station from a configuration folder to an open, checked database, and turns failures
 * into messages. openStation does the work and shows nothing: its errors travel to startUp, which
 * shows them and answers false. The configuration is read first, since the connection, the shop
 * number and the path of the logo all come from it. The version check comes last and needs the
 * open connection.
 */
#include "core/StartUp.h"

#include "core/tables/Firm.h"
#include "core/tables/Schema.h"
#include "core/users/RightDefinitions.h"
#include "platform/files/Files.h"
#include "platform/system/Machine.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

void takeConfiguration(Station& station, const Configuration& configuration) {
    station.configuration = configuration;
    station.warehouse = configuration.shop;
}

/// The server does not answer: the start says so twice.
struct ServerDown : Error {
    using Error::Error;
};

void connect(Station& station) {
    const Configuration& configuration = station.configuration;
    // Only these two failures get a new text; other errors, whether from opening or from
    // completing the database, pass on unchanged.
    try {
        station.database.open(databaseSettings(configuration, configuration.alias));
        completeDatabase(station.database);
    } catch (const db::ServerUnreachable&) {
        throw ServerDown("Aplikační server " + configuration.serverName + '@' + configuration.host + " není dostupný ");
    } catch (const db::CannotOpen&) {
        throw Error("Nelze spustit Server [session]");
    }
}

/// Documents print without a logo when there is no file, but a damaged one is a mistake that someone should mend.
QByteArray readLogo(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    const QByteArray picture = files::read(path);
    if (QImage::fromData(picture).isNull()) throw Error("Soubor loga " + path + " není platný obrázek");
    return picture;
}

/// Versions are decimal numbers: 4.5 is newer than 4.44, and 4.100 is older.
void checkVersion(db::Database& database) {
    Vlastnik owner(database);
    const QString version = owner.first() ? owner.VLA_VER.get() : QString();
    // An equal version passes: "4.44" is accepted and "4.43" is refused.
    if (text::toNumber(version, text::Mark::Point) < text::toNumber(databaseVersion, text::Mark::Point))
        throw Error(QString("Tato verze programu vyžaduje verzi databáze alespoň ") + databaseVersion);
}

void checkName(const QString& what, const QString& name) {
    if (!db::isSafeName(name))
        throw Error(what + " '" + name + "' nelze použít: smí mít 1 až 30 písmen bez diakritiky, číslic, '_' a '-'");
}

} // namespace

void completeDatabase(db::Database& database) {
    completeTables(database);
    defineMissingRights(database);
}

void checkAlias(const QString& alias) {
    checkName("Alias databáze", alias);
}

db::Settings databaseSettings(const Configuration& configuration, const QString& alias) {
    checkAlias(alias);
    checkName("Číslo prodejny", configuration.shop);
    // The comparison is exact, so "tcpip" also means a local file. The shop number goes along in
    // both cases.
    if (configuration.protocol != "TCPIP")
        return {.name = QDir(configuration.programFolder).filePath(alias + ".sqlite"), .shop = configuration.shop};
    // The name is put in lower case as a whole: the server name "KLT" with the alias "Main" gives
    // "klt_main".
    return {.engine = db::Engine::PostgreSQL,
            .name = (configuration.serverName + '_' + alias).toLower(),
            .host = configuration.host,
            .port = configuration.port,
            .applicationName = configuration.stationName,
            .shop = configuration.shop};
}

void openStation(Station& station, const QString& programFolder) {
    station.address = sys::GetLocalIP();
    takeConfiguration(station, IniPrepare(programFolder));
    connect(station);
    station.logo = readLogo(station.configuration.logoFile);
    checkVersion(station.database);
}

bool startUp(const std::function<void()>& opened) {
    try {
        try {
            // The inner handler shows the short message and rethrows. ServerDown is an Error, so
            // the outer handler then shows the detailed text and answers false. An exception that
            // is not an Error leaves the function.
            opened();
        } catch (const ServerDown&) {
            sys::showMessage("Nelze spustit Server");
            throw;
        }
        return true;
    } catch (const Error& error) {
        sys::showMessage(messageOf(error));
        return false;
    }
}

bool startUp(Station& station, const QString& programFolder) {
    return startUp([&] { openStation(station, programFolder); });
}
