/*
 * Sets up a scratch program folder for a test: a configuration file first, then a firm database
 * built by the program's own set-up code. The constructor does both for "0001", and addWarehouse()
 * later adds a second database that knows the first. The folder and the connection settings come
 * from scratch_.
 */
#include "support/firm/Installation.h"

#include "core/Station.h"
#include "core/setup/NewDatabase.h"
#include "core/users/Login.h"
#include "platform/files/Files.h"
#include "platform/system/Machine.h"
#include "support/firm/Makers.h"

namespace {

/// "heslo", hashed at the lowest cost: a real hash takes longer than most tests.
constexpr auto cheapPassword =
    "$argon2id$v=19$m=8,t=1,p=1$FehB4U9nwvYQdJEW13L7Ag$DUtD1LpY9FnM7pbVosK75Pg0yOGu1bp5U+QVvLsG34k";

} // namespace

// The configuration goes first, since createDatabase() works from IniPrepare() on the same folder.
Installation::Installation(db::Engine engine, const QString& keys) : scratch_(engine) {
    configure(keys);
    createDatabase("0001");
}

// The caller's keys stand above the default line, which is how they win: with
// "ZakladniCenySDPH=Ano" in `keys`, the file holds that line before the "=Ne" one.
void Installation::configure(const QString& keys) {
    QStringList lines{"[Kvelmira]", keys, "ZakladniCenySDPH=Ne"};
    if (const db::Settings server = settings(); server.engine == db::Engine::PostgreSQL)
        lines << "Protocol=TCPIP"
              << "Port=" + QString::number(server.port) << "ServerName=" + scratch_.serverName();
    // Replaces the whole text, so keys from an earlier call are gone unless they are passed again.
    files::replaceText(configurationFile(folder()), lines.join('\n') + '\n');
}

// The database must exist before settings(alias) can be opened. For "0002", the database "0001"
// gets the unit "0002", "Sklad 0002", and the new database gets "0001".
void Installation::addWarehouse(const QString& alias) {
    createDatabase(alias);
    db::Database first(settings());
    addUnit(first, {.code = alias, .name = "Sklad " + alias, .isLocal = true});
    db::Database added(settings(alias));
    addUnit(added, {.code = "0001", .name = "Sklad 0001", .isLocal = true});
}

void Installation::createDatabase(const QString& alias) {
    createFirmDatabase(IniPrepare(folder()), {.alias = alias,
                                              .firm = "Bednění s.r.o.",
                                              .administrator = loginNameOf(sys::GetWinUserName()),
                                              .storedPassword = cheapPassword});
}

// Opens a separate connection at each call and hands the station to the caller. Nothing is set in
// it here but the database.
std::unique_ptr<Station> Installation::connect() const {
    auto station = std::make_unique<Station>();
    station->database.open(settings());
    return station;
}
