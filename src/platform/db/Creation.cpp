#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/engine/Link.h"
#include "platform/db/engine/Schema.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <filesystem>

// A database is built under a name of its own and gets the real one only when it is complete.

namespace db {
namespace {

using Build = std::function<void(const Settings&)>;

QString draftSuffix() {
    return "_new" + QString::number(QRandomGenerator::system()->generate(), 36);
}

AlreadyExists alreadyExists(const Settings& settings) {
    return AlreadyExists("Databáze " + settings.name + " již existuje");
}

void createFile(const Settings& settings, const Build& build) {
    if (QFile::exists(settings.name)) throw alreadyExists(settings);
    Settings draft = settings;
    draft.name += draftSuffix();
    const auto removeDraft = qScopeGuard([&] { QFile::remove(draft.name); });
    build(draft);

    // A link cannot replace a file that someone has made meanwhile. QFile::rename can, when it falls back on copying,
    // so it serves only where the file system has no links.
    std::error_code failure;
    std::filesystem::create_hard_link(draft.name.toStdU16String(), settings.name.toStdU16String(), failure);
    if (!failure) return;
    if (QFile::exists(settings.name)) throw alreadyExists(settings);
    if (!QFile::rename(draft.name, settings.name)) throw Failure("Soubor " + settings.name + " nelze vytvořit");
}

void createOnServer(const Settings& settings, const Build& build) {
    if (settings.name.contains('"')) throw Failure("Nepřípustný název databáze '" + settings.name + "'");
    Settings maintenance = settings, draft = settings;
    maintenance.name = "postgres";
    draft.name = settings.name.left(40) + draftSuffix();

    Link server(maintenance);
    if (!server.run("SELECT 1 FROM pg_database WHERE datname = ?", {settings.name}).rows.isEmpty())
        throw alreadyExists(settings);
    server.runPlain("CREATE DATABASE " + quoted(draft.name) + " TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C'");
    try {
        build(draft);
        server.runPlain("ALTER DATABASE " + quoted(draft.name) + " RENAME TO " + quoted(settings.name));
    } catch (const std::exception&) {
        server.runPlain("DROP DATABASE " + quoted(draft.name));
        throw;
    }
}

} // namespace

void createDatabase(const Settings& settings, const std::function<void(Database&)>& fill) {
    const Build build = [&](const Settings& draft) {
        Database database;
        database.connect(draft, true);
        Transaction transaction(database);
        fill(database);
        transaction.commit();
    };
    settings.engine == Engine::SQLite ? createFile(settings, build) : createOnServer(settings, build);
}

} // namespace db
