/*
 * Starts the program against databases and configurations prepared in various states, and checks
 * the messages shown and what the start changes. A start either succeeds silently or fails with
 * messages, which startShows() checks on every call. Several tests first take something away from
 * a complete database, an index, a table or the definition of a right, and expect startUp, or
 * completeDatabase directly, to restore it. Both engines are covered, with one extra case for a
 * server.
 */
#include "core/StartUp.h"
#include "core/setup/NewDatabase.h"
#include "core/tables/Calendar.h"
#include "core/tables/Texts.h"
#include "core/tables/Users.h"
#include "core/users/Grants.h"
#include "platform/files/Files.h"
#include "support/firm/Firm.h"

#include <QImage>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct StartUp : FirmOnBothEngines {
    /// What a start shows; nothing exactly when it succeeds.
    QStringList startShows() {
        // Lives for this call alone, so each start begins from a new station.
        Station started;
        const bool succeeded = startUp(started, folder());
        EXPECT_EQ(succeeded, messages.shown.isEmpty());
        return messages.take();
    }

    QStringList startShows(const QString& keys) {
        configure(keys);
        return startShows();
    }

    QStringList startShowsAtVersion(const QString& version) {
        data.ffVlastnik.edit();
        data.ffVlastnik.VLA_VER = version;
        data.ffVlastnik.post();
        return startShows();
    }
};

// Matches a list of exactly one message containing `part`. The text is converted because HasSubstr
// works on standard strings.
auto oneMessageWith(const char* part) {
    return ElementsAre(testing::ResultOf([](const QString& shown) { return shown.toStdString(); }, HasSubstr(part)));
}

} // namespace

ON_BOTH_ENGINES(StartUp);

TEST_P(StartUp, TheWarehouseStartsAsTheShopNumberWhateverTheAlias) {
    addWarehouse("0002");
    configure("AliasName=0002");
    Station started;

    ASSERT_TRUE(startUp(started, folder()));
    EXPECT_EQ(Vlastnik(started.database).VLA_JED.get(), "0002");
    // The alias chose which database to open, as the owner's record shows, but did not change the
    // warehouse number.
    EXPECT_EQ(started.warehouse, "0001");
    EXPECT_EQ(started.configuration.priceMode, PriceMode::WithoutVat);
    EXPECT_FALSE(started.address.isEmpty());
}

TEST_P(StartUp, EachFailureShowsItsMessageAndCreatesNothing) {
    // Compared after the failed starts: SQLite would create an empty file when told to open a
    // missing one.
    const QStringList filesBefore = QDir(folder()).entryList();
    const QStringList noDatabase{"Nelze spustit Server [session]"};

    EXPECT_THAT(startShows("Port=25445x"), oneMessageWith("25445x"));
    EXPECT_THAT(startShows("AliasName=../0001"), oneMessageWith("../0001"));
    EXPECT_THAT(startShows("Kvelmira=1\"; --"), oneMessageWith("1\"; --"));
    EXPECT_EQ(startShows("AliasName=0009"), noDatabase);
    // The same configuration again; had the first attempt created the database, this start would
    // fare differently.
    EXPECT_EQ(startShows(), noDatabase);
    EXPECT_THAT(startShows("Protocol=TCPIP\nPort=1\nServerName=KLT"),
                ElementsAre("Nelze spustit Server", "Aplikační server KLT@127.0.0.1 není dostupný "));
    EXPECT_EQ(QDir(folder()).entryList(), filesBefore);

    QFile::remove(configurationFile(folder()));
    EXPECT_THAT(startShows(), ElementsAre("Konfigurační soubor " + folder() + "/Kvelmira.ini nenalezen !"));
}

TEST_P(StartUp, TheVersionIsADecimalNumber) {
    const QStringList tooOld{"Tato verze programu vyžaduje verzi databáze alespoň 4.44"};
    // Read as decimals, 4.5 is above 4.44 and 4.100 is below it. Comparing the parts around the
    // point as whole numbers would give the opposite answer both times.
    EXPECT_EQ(startShowsAtVersion("4.5"), QStringList());
    EXPECT_EQ(startShowsAtVersion("10"), QStringList());
    EXPECT_EQ(startShowsAtVersion("4.43"), tooOld);
    EXPECT_EQ(startShowsAtVersion("4.100"), tooOld);
    EXPECT_THAT(startShowsAtVersion("4,5"), oneMessageWith("4,5"));

    // With no owner's record there is no version to compare, and the start fails with a single
    // message.
    data.ffVlastnik.remove();
    EXPECT_EQ(startShows().size(), 1);
}

namespace {

/// What the program's own statements cannot say: names that are not its tables' and fields'.
QVariant runAsAdministrator(const db::Settings& settings, const QString& sql) {
    // Declared outside the block because the link and the query must be destroyed before
    // removeDatabase; Qt warns about a connection still in use. Stays invalid for a statement that
    // returns no row.
    QVariant answer;
    {
        QSqlDatabase link =
            QSqlDatabase::addDatabase(settings.engine == db::Engine::SQLite ? "QSQLITE" : "QPSQL", "raw");
        link.setDatabaseName(settings.name);
        link.setHostName(settings.host);
        link.setPort(settings.port);
        EXPECT_TRUE(link.open());
        QSqlQuery query(link);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        if (query.next()) answer = query.value(0);
    }
    QSqlDatabase::removeDatabase("raw");
    return answer;
}

} // namespace

TEST_P(StartUp, GivesADatabaseOfAnEarlierVersionWhatItLacksButNotAMissingField) {
    const QString calendar = Kalendar(database).name().toLower(), notes = Poznamky(database).name().toLower();
    // Asks the engine's own catalogue, which is a different table in SQLite and in PostgreSQL.
    const auto has = [&](const QString& index) {
        return runAsAdministrator(settings(), (GetParam() == db::Engine::SQLite
                                                   ? "SELECT COUNT(*) FROM sqlite_master WHERE name = '"
                                                   : "SELECT COUNT(*) FROM pg_indexes WHERE indexname = '") +
                                                  index + "'")
                   .toInt() > 0;
    };
    // Made before the calendar had its index, and before the notes were kept.
    runAsAdministrator(settings(), "DROP INDEX \"" + calendar + "_stm\"");
    runAsAdministrator(settings(), "DROP TABLE \"" + notes + "\"");
    ASSERT_FALSE(has(calendar + "_stm"));

    EXPECT_EQ(startShows(), QStringList());
    EXPECT_TRUE(has(calendar + "_stm"));
    EXPECT_TRUE(has(notes + "_do1")) << "the table is made with its indexes";
    EXPECT_EQ(Poznamky(database).count(), 0);

    runAsAdministrator(settings(), "DROP INDEX \"" + calendar + "_stm\"");
    // A missing index can be rebuilt, but a missing column stops the start. The index is dropped
    // again to show that the fields are checked before anything is written.
    runAsAdministrator(settings(), "ALTER TABLE \"" + calendar + "\" DROP COLUMN tpl_hla");
    EXPECT_THAT(startShows(), ElementsAre("V tabulce " + Kalendar(database).name() +
                                          " databáze chybí pole TPL_HLA, s touto verzí programu ji nelze použít"));
    EXPECT_FALSE(has(calendar + "_stm")) << "nothing is written then";
}

namespace {

/// Every grant and denial, as "owner right granted".
QStringList grantsIn(db::Database& database) {
    QStringList grants;
    UziPrava grant(database);
    for (const UziPrava& row : db::each(grant))
        grants << row.URS_KOD.get() + ' ' + row.URS_URT.get() + ' ' + QString::number(row.URS_URS.get());
    return grants;
}

// Puts the database back to the time before `right` existed: its definition goes, and with it the
// administrators' row unless that is to be kept. Rows of other owners stay.
void forgetDefinition(db::Database& database, Right right, bool keepsAdministratorsRow = false) {
    UziPopPrav definition(database);
    ASSERT_TRUE(definition.find(definition.KEY, codeOf(right)));
    definition.remove();
    if (keepsAdministratorsRow) return;
    UziPrava grant(database);
    ASSERT_TRUE(grant.find(grant.URT, codeOf(right), administratorsGroup));
    grant.remove();
}

} // namespace

TEST_P(StartUp, GivesADatabaseOfAnEarlierVersionTheRightsItLacksAndKeepsTheFirmsGrants) {
    addUser(database);
    const RightsOwner administrators = RightsOwner::ofGroup(administratorsGroup);
    const RightsOwner clerk = RightsOwner::ofUser("002", ordinaryGroup);
    // Decisions of the firm, two denials and a grant, which the completion must leave as they are.
    setGrant(database, administrators, codeOf(Right::Branches), false);
    setGrant(database, clerk, codeOf(Right::Contracts), false);
    setGrant(database, clerk, codeOf(Right::Deliveries), true);
    // Made before the receipts had their rights; the administrators' row of one stayed, denying it.
    setGrant(database, clerk, codeOf(Right::Receipts), false);
    forgetDefinition(database, Right::Receipts);
    setGrant(database, administrators, codeOf(Right::OlderReceipts), false);
    forgetDefinition(database, Right::OlderReceipts, /*keepsAdministratorsRow=*/true);
    // Taken after the removals, so it holds exactly the rows that have to survive.
    QStringList expected = grantsIn(database);
    const auto defined = [&] { return UziPopPrav(database).count(); };

    // Refuses the first insertion into a table whose name begins with "urs", to break the
    // completion off in the middle.
    database.setStatementHook([](const QString& sql) {
        if (sql.startsWith("INSERT INTO \"urs")) throw Error("refused");
    });
    EXPECT_ANY_THROW(completeDatabase(database));
    database.setStatementHook({});
    // Two definitions were removed and neither may be back: a half-finished completion must leave
    // nothing behind.
    EXPECT_EQ(defined(), std::ssize(rightDefinitions) - 2) << "all or nothing";

    EXPECT_EQ(startShows(), QStringList());
    UziPopPrav definition(database);
    ASSERT_TRUE(definition.find(definition.KEY, codeOf(Right::Receipts)));
    EXPECT_EQ(definition.URT_NAC.get(), "Příjemky - nové a dnešní");
    ASSERT_TRUE(definition.find(definition.KEY, codeOf(Right::OlderReceipts)));
    EXPECT_EQ(definition.URT_NAC.get(), "Příjemky - oprava starších");
    EXPECT_EQ(defined(), std::ssize(rightDefinitions));
    // The one new row grants the administrators the right whose row was removed. For the older
    // receipts their denial was still there, and it is not overwritten.
    expected << "ADM 036 1";
    EXPECT_THAT(grantsIn(database), testing::UnorderedElementsAreArray(expected));

    QStringList written;
    // Collects the statements that are not plain reads, to show that a second completion has
    // nothing to do.
    database.setStatementHook([&](const QString& sql) {
        if (!sql.startsWith("SELECT")) written << sql;
    });
    completeDatabase(database);
    database.setStatementHook({});
    EXPECT_THAT(written, testing::IsEmpty()) << "a database that defines every right is not written to";
}

TEST(StartUpOnAServer, RefusedCredentialsAreNotTakenForAServerThatIsDown) {
    const Installation installation(db::Engine::PostgreSQL);
    RecordedMessages messages;
    // The old account is read here, before the next line replaces it, and put back even if an
    // assertion ends the test early.
    const auto restoreAccount = qScopeGuard([account = qgetenv("PGUSER")] { qputenv("PGUSER", account); });
    qputenv("PGUSER", "stranger");

    Station started;
    EXPECT_FALSE(startUp(started, installation.folder()));
    // A server that cannot be reached gives two messages, the second naming the server; a refused
    // account must give the first kind alone.
    EXPECT_THAT(messages.take(), ElementsAre("Nelze spustit Server [session]"));
}

using Logo = FirmTest;

TEST_F(Logo, MayBeMissingButNotDamaged) {
    const QString logo = folder() + "/Logo.bmp";
    EXPECT_TRUE(station.logo.isEmpty());

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(logo);
    // The station keeps the bytes of the file as they are, not a converted picture.
    EXPECT_EQ(secondStation()->logo, files::read(logo));

    // Begins with the two letters that open a bitmap file, so looking at the signature alone would
    // not reveal the damage.
    files::replace(logo, "BM, and nothing more");
    Station started;
    EXPECT_FALSE(startUp(started, folder()));
    EXPECT_THAT(messages.take(), oneMessageWith("Logo.bmp"));
}
