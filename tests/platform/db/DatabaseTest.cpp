/*
 * Checks cursors, transactions, edit locks, value conversion and database creation, mostly on both
 * SQLite and PostgreSQL. The fixture opens a fresh Depot with an empty parcels table and keeps one
 * cursor on it. Further Parcels objects on the same db::Database act as sibling cursors of one
 * connection, while a second db::Database with the same settings stands for another station.
 * Several tests install a statement hook to count or fail statements, and clear it before their
 * locals go. What concerns one engine alone either skips by parameter or builds its own Depot.
 */
#include "Parcels.h"
#include "platform/db/EditLock.h"
#include "platform/db/Transaction.h"
#include "platform/system/Progress.h"
#include "support/Doubles.h"
#include "support/PrivateServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

namespace {

// The order of the members matters: database refers into depot and parcels is bound to database,
// so depot has to be built before both. Destruction runs backwards, so the cursor goes while its
// connection still exists.
struct DatabaseTest : testing::TestWithParam<db::Engine> {
    RecordedMessages messages;
    Depot depot{GetParam()};
    db::Database& database = depot.database;
    Parcels parcels{database};
};

ON_BOTH_ENGINES(DatabaseTest);

TEST_P(DatabaseTest, ACursorSeesWritesOfItsConnectionAtOnceAndOfOthersAtASearch) {
    parcels.add("A");
    parcels.add("C");
    parcels.use(parcels.KOD);
    // In the order of KOD this lands on A, the row that the sibling is about to remove.
    parcels.first();

    Parcels sibling(database);
    sibling.add("B");
    sibling.first();
    sibling.remove();
    // The sibling's removal shows without any move or refresh of parcels.
    EXPECT_FALSE(parcels.hasRow());
    // Going on from the vanished A yields B, which did not exist when the cursor was placed: the
    // position is a key, not a place in a list fetched beforehand.
    ASSERT_TRUE(parcels.next());
    EXPECT_EQ(parcels.code.get(), "B");

    db::Database otherStation(depot.scratch.settings());
    // D arrives over another connection, so parcels is expected to see it through find, a new
    // search, and not earlier.
    Parcels(otherStation).add("D");
    EXPECT_TRUE(parcels.find(parcels.KOD, "D"));
}

TEST_P(DatabaseTest, AWriteIsReadAgainOnlyByTheCursorsOnItsRow) {
    parcels.add("A");
    parcels.add("B");
    Parcels onA(database), onB(database), alsoOnB(database);
    ASSERT_TRUE(onA.find(onA.KOD, "A") && onB.find(onB.KOD, "B") && alsoOnB.find(alsoOnB.KOD, "B"));
    // onA stays in edit throughout, to show that a pending edit on A is not disturbed by the post
    // on B.
    onA.edit();
    onB.edit();
    onB.pieces = 3;
    onB.post();

    int statements = 0;
    // The hook captures a local by reference while database belongs to the fixture and outlives
    // the test body, so it has to be cleared before the body ends.
    database.setStatementHook([&](const QString&) { ++statements; });
    EXPECT_EQ(onA.code.get(), "A");
    EXPECT_EQ(statements, 0) << "a cursor on another row, even one in edit, need not read";
    // alsoOnB stands on the written row, so reading its field fetches the row again, at the price
    // of exactly one statement.
    EXPECT_EQ(alsoOnB.pieces.get(), 3);
    EXPECT_EQ(statements, 1);
    database.setStatementHook({});
}

TEST_P(DatabaseTest, ALongEditDoesNotUndoWhatWasPostedBesideIt) {
    parcels.add("A");
    parcels.edit();
    parcels.label = "typed";

    db::Database otherStation(depot.scratch.settings());
    Parcels theirs(otherStation), sibling(database);
    // Neither new cursor searches first. The table holds the single row A, so all three work on
    // the same one.
    sibling.edit();
    sibling.weight = 7;
    sibling.post();
    // A cursor in edit still shows a sibling's posted value in a field that it has not changed
    // itself.
    EXPECT_EQ(parcels.weight.get(), 7);
    theirs.edit();
    theirs.pieces = 3;
    theirs.post();

    // This post comes after both others. Had it written the whole row as it was when the edit
    // began, weight and pieces would be lost.
    parcels.post();
    parcels.refresh();
    EXPECT_EQ(parcels.label.get(), "typed");
    // load is weight times pieces, so 7 * 3 = 21 proves that the sibling's and the other station's
    // values both survived.
    EXPECT_EQ(parcels.load.get(), 21);
}

TEST_P(DatabaseTest, TransactionsNestAndHoldMessagesBack) {
    {
        db::Transaction outer(database);
        parcels.add("kept");
        {
            // Leaves its scope without a commit, so "undone" is rolled back alone and "kept" stays
            // with the outer transaction.
            const db::Transaction inner(database);
            parcels.add("undone");
            // The message outlives the rollback of the inner transaction, but is held until the
            // outer one has ended.
            sys::showMessage("later");
        }
        // Unique keys ignore case, so KEPT collides with kept. A duplicate key does not spoil the
        // transaction: the outer commit below still succeeds.
        EXPECT_THROW(parcels.add("KEPT"), db::DuplicateKey);
        // The refused row is still pending in the cursor, so it needs just another code and a
        // second post.
        parcels.code = "also";
        parcels.post();
        parcels.edit();
        parcels.code = "kept";
        // The same collision by way of a changed row. The cancel after it drops the edit, and the
        // row stays "also".
        EXPECT_THROW(parcels.post(), db::DuplicateKey);
        parcels.cancel();
        EXPECT_TRUE(messages.shown.isEmpty());
        outer.commit();
    }
    EXPECT_EQ(messages.take(), QStringList{"later"});
    // No index was chosen, so the rows come in the order they were added and not by code.
    EXPECT_EQ(parcels.all(parcels.code), "kept also");
}

TEST_P(DatabaseTest, ATransactionWithAFailedStatementCannotCommit) {
    {
        db::Transaction transaction(database);
        parcels.add("half");
        // Catching the exception does not save the transaction. Unlike a duplicate key, a failed
        // statement dooms it, so commit throws and the end of the scope takes "half" back.
        EXPECT_THROW(database.select(db::Sql("SELECT nothing FROM nowhere")), db::Failure);
        EXPECT_THROW(transaction.commit(), db::Failure);
    }
    EXPECT_EQ(parcels.count(), 0);
}

TEST_P(DatabaseTest, AProtectedCursorGetsItsPendingRowBack) {
    parcels.append();
    parcels.label = "typed";
    {
        db::Transaction transaction(database);
        // Has to come before the changes that a rollback should take back: the row is restored as
        // it stood at this call, with a label and no code.
        transaction.protect(parcels);
        parcels.code = "1";
        parcels.post();
    }
    EXPECT_EQ(parcels.state(), db::State::Inserting);
    // The code "1" went with the rollback, so the empty code and the label join to "typed". The
    // cursor is inserting again, and the post below stores that row as the only one.
    EXPECT_EQ(parcels.code.get() + parcels.label, "typed");
    parcels.post();
    EXPECT_EQ(parcels.count(), 1);
}

TEST_P(DatabaseTest, ARollbackEndsEvenIfItsWatchersCannotRead) {
    parcels.add("A");
    parcels.edit();
    parcels.label = "typed";
    // This watcher reads a field whenever the cursor reports a change, so the rollback leads it to
    // a read at a moment when reading may fail.
    const db::Watch field = parcels.watch([&](db::Change) { parcels.label.get(); });
    {
        db::Transaction transaction(database);
        transaction.protect(parcels);
        parcels.post();
        // Set after the post, which must succeed. From here on every statement throws, while the
        // transaction is being ended by its destructor, from which no exception may escape.
        database.setStatementHook([](const QString&) { throw db::Failure("no connection"); });
    }
    // Without this the checks below could run into the throwing hook themselves.
    database.setStatementHook({});
    EXPECT_TRUE(parcels.isEditing());
    EXPECT_EQ(parcels.label.get(), "typed");
}

TEST_P(DatabaseTest, AnEditLockRefusesOtherWindowsButNotPostings) {
    parcels.add("A");
    db::Database otherStation(depot.scratch.settings());
    Parcels theirs(otherStation);
    {
        // Locks the row that parcels stands on, for as long as the object lives.
        const db::EditLock ours(parcels);
        EXPECT_THROW(db::EditLock{theirs}, db::RowLocked);
        db::Transaction posting(otherStation);
        // The other station may read the row for update and post it under the lock. An edit lock
        // keeps out other edit locks, not transactions that write.
        ASSERT_TRUE(theirs.findForUpdate(theirs.KOD, "A"));
        theirs.pieces += 1;
        theirs.post();
        posting.commit();
    }
    // The lock ended with its scope, so the other station gets one, and the temporary gives it up
    // at once. heldLocks shows that nothing remains on the first connection.
    EXPECT_NO_THROW(db::EditLock{theirs});
    EXPECT_EQ(database.heldLocks(), 0);
}

/// At the server's usual price for its workers, a prepared statement's generic plan on a grown table started some,
/// each costing about as much as a connection, for a statement of a millisecond.
TEST_P(DatabaseTest, AServerSessionNeitherCompilesNorSpreadsAShortStatement) {
    // The settings below belong to a PostgreSQL session, so the SQL would have no meaning on the
    // other engine.
    if (GetParam() != db::Engine::PostgreSQL) GTEST_SKIP() << "SQLite does neither";
    const std::vector<db::Record> settings =
        database.select(db::Sql("SELECT current_setting('jit'), current_setting('parallel_setup_cost')"));
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings.front().text(0), "off");
    // The planner adds this cost to each parallel plan. At ten times PostgreSQL's default of 1000,
    // a short statement is cheaper without workers.
    EXPECT_EQ(settings.front().text(1), "10000");
}

TEST_P(DatabaseTest, AnEditLockTakesOverAFileThatAKilledStationLeftEmptyOrHalfWritten) {
    if (GetParam() != db::Engine::SQLite) GTEST_SKIP() << "the server's locks die with their session";
    parcels.add("A");
    const QString path = db::EditLock::fileOf(parcels);
    // A complete lock file: process number, a name and this machine, a line each. The number is
    // far above the highest that Linux gives out, so the owner counts as dead.
    const QByteArray dead = "999999999\nbrelinda\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    // Four leftovers in turn: nothing at all, bytes that are no text, a file that lacks its
    // machine line, and a complete one of a dead process.
    for (const QByteArray& left : {QByteArray(), QByteArray("\x01\xff"), QByteArray("999999999\nbrelinda\n"), dead}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(left);
        file.close();
        {
            const db::EditLock ours(parcels);
            QFile whole(path);
            ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
            // The leftover must be replaced and not just tolerated: the first line now names this
            // process.
            EXPECT_EQ(whole.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
            db::Database otherStation(depot.scratch.settings());
            Parcels theirs(otherStation);
            // The lock taken over works like a fresh one and refuses a second connection, although
            // that runs in the same process.
            EXPECT_THROW(db::EditLock{theirs}, db::RowLocked);
        }
        EXPECT_FALSE(QFile::exists(path));
    }
    // Taking over must leave no helper files in the folder either, so anything with "-edit-" in
    // its name would count.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList({"*-edit-*"}, QDir::Files), QStringList());
}

TEST_P(DatabaseTest, QueriesBindValuesAndCompareAsIndexesDo) {
    // The apostrophe would end a text pasted into the SQL, so it shows that values are bound. The
    // two sites differ in case alone and count as equal, hence 2 updated rows.
    parcels.add("A", "č'1");
    parcels.add("B", "Č'1");
    EXPECT_EQ(database.execute(db::Sql("UPDATE") << parcels << "SET" << parcels.day.becomes(QDate(2024, 5, 6))
                                                 << "WHERE" << parcels.site.is("č'1")),
              2);
    // The cursor sees the new day although it was written by a plain statement and not by a post.
    EXPECT_EQ(parcels.day.get(), QDate(2024, 5, 6));
    EXPECT_TRUE(parcels.find(parcels.POS, "č'1", QDate(2024, 5, 6)));
    // "b" in small letters still finds B and leaves out A, as the comparison ignores case.
    const auto records = database.select(db::Sql("SELECT") << db::list(parcels.code, parcels.day) << "FROM" << parcels
                                                           << "WHERE" << parcels.code.atLeast("b"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].date(1), QDate(2024, 5, 6));
}

TEST_P(DatabaseTest, EveryTypeOfValueComesBackAsItWasWritten) {
    const QDateTime stamp(QDate(2023, 1, 31), QTime(23, 59, 58, 7));
    parcels.append();
    parcels.code = "ž1";
    // The four escaped bytes are one character in UTF-8 but two QChars. The label counts 8 QChars
    // in all, within its width of 12.
    parcels.label = QString::fromUtf8("\xf0\x9d\x84\x9e Žluť'");
    // The fraction .875 is 7/8 and exact in binary, so the value can be compared for equality
    // below.
    parcels.weight = -1234567.875;
    parcels.pieces = -3;
    parcels.paid = true;
    parcels.day = QDate(2024, 2, 29);
    parcels.time = QTime(7, 5, 4, 321);
    parcels.stamp = stamp;
    parcels.post();
    // Sets nothing but the code, so this row shows how fields that were never assigned read back.
    parcels.add("E");

    Parcels again(database);
    // Found by its capital form, yet the text comes back as it was written, "ž1".
    ASSERT_TRUE(again.find(again.KOD, "Ž1"));
    EXPECT_EQ(again.code.get(), "ž1");
    EXPECT_EQ(again.label.get(), QString::fromUtf8("\xf0\x9d\x84\x9e Žluť'"));
    EXPECT_EQ(again.weight.get(), -1234567.875);
    EXPECT_EQ(again.pieces.get(), -3);
    EXPECT_TRUE(again.paid.get());
    EXPECT_EQ(again.day.get(), QDate(2024, 2, 29));
    EXPECT_EQ(again.time.get(), QTime(7, 5, 4, 321));
    EXPECT_EQ(again.stamp.get(), stamp);
    ASSERT_TRUE(again.find(again.KOD, "E"));
    EXPECT_EQ(again.label.get(), "");
    EXPECT_FALSE(again.day.get().isValid());
    EXPECT_FALSE(again.paid.get());

    // 9007199254740993 is the first whole number that a double cannot hold. On a way through a
    // double it would come back as 9007199254740992.
    const qint64 beyondDoubles = (qint64(1) << 53) + 1;
    const auto records = database.select(db::Sql("SELECT") << beyondDoubles << ", NULL," << QString("") << "," << 0.5
                                                           << "FROM" << parcels << "WHERE" << parcels.code.is("E"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].integer(0), beyondDoubles);
    // NULL and the empty text have to stay apart in records.
    EXPECT_TRUE(records[0].isNull(1));
    EXPECT_EQ(records[0].text(2), "");
    EXPECT_EQ(records[0].number(3), 0.5);
    // A statement's second run goes by another road than its first; a question mark in quotes stays text.
    for (int run = 0; run < 2; ++run) {
        // The doubled apostrophe is SQL for a single one, so the literal reads ?'?. Were its
        // question marks taken for parameters, the two bound values would land in the wrong
        // places.
        const auto marked = database.select(db::Sql("SELECT '?''?',") << QString("?") << "," << beyondDoubles << "FROM"
                                                                      << parcels << "WHERE" << parcels.code.is("E"));
        ASSERT_EQ(marked.size(), 1u);
        EXPECT_EQ(marked[0].text(0), "?'?");
        EXPECT_EQ(marked[0].text(1), "?");
        EXPECT_EQ(marked[0].integer(2), beyondDoubles);
    }

    EXPECT_THROW(parcels.add("E"), db::DuplicateKey);
    // Matching no row is no failure: execute returns the number of rows it touched, here 0. A
    // missing table, below, is one.
    EXPECT_EQ(database.execute(db::Sql("DELETE FROM") << parcels << "WHERE" << parcels.code.is("X")), 0);
    EXPECT_EQ(database.execute(db::Sql("DELETE FROM") << parcels << "WHERE" << parcels.code.is("E")), 1);
    EXPECT_THROW(database.execute(db::Sql("DELETE FROM nothing_here")), db::Failure);
}

TEST_P(DatabaseTest, MovingCostsFewStatements) {
    db::Transaction transaction(database);
    for (int row = 0; row < 300; ++row)
        parcels.add(QString::number(row));
    int statements = 0;
    database.setStatementHook([&](const QString&) { ++statements; });
    parcels.close();
    // Opening chooses the index by name and reads nothing; the first move does the reading.
    parcels.open("KOD");
    EXPECT_EQ(statements, 0);
    parcels.all(parcels.code);
    // Three statements for 300 rows mean that a walk fetches rows in batches. One statement a row
    // would give at least 300.
    EXPECT_EQ(statements, 3);
    // statements is destroyed before transaction, whose rollback runs last, so the hook must not
    // be left holding a reference to it.
    database.setStatementHook({});
}

TEST_P(DatabaseTest, ADatabaseIsMadeWholeOrNotAtAllAndNeverByOpeningIt) {
    parcels.add("A");
    const db::Settings second = depot.scratch.settings("0002");
    const auto createParcels = [](db::Database& made) { Parcels(made).create(); };
    EXPECT_THROW(db::createDatabase(depot.scratch.settings(), createParcels), db::AlreadyExists);
    // The error thrown while the tables are made reaches the caller unchanged.
    EXPECT_THROW(db::createDatabase(second, [](db::Database&) { throw Error("half-way"); }), Error);
    // Proves two things at once: the failed creation left no database behind, and opening does not
    // make one.
    EXPECT_THROW(database.open(second), db::CannotOpen);
    EXPECT_EQ(parcels.all(parcels.code), "A") << "the old connection goes on";

    db::createDatabase(second, createParcels);
    // parcels stays bound to the same database object, so after the switch it looks at the new,
    // empty table and has no row.
    database.open(second);
    EXPECT_FALSE(parcels.hasRow());
}

TEST(SQLiteFile, ThatLacksTheTableOfCommitsGetsItWhenItIsOpened) {
    Depot depot(db::Engine::SQLite);
    db::Database& database = depot.database;
    Parcels parcels(database);
    database.execute(db::Sql("DROP TABLE db_commits"));
    // Opening again, on an object that is already open, has to bring the dropped table back, as
    // the commit below records itself there.
    database.open(depot.scratch.settings());
    {
        db::Transaction transaction(database);
        parcels.add("A");
        transaction.commit();
    }
    // Exactly one row, from the one transaction committed since the table was made anew.
    EXPECT_EQ(database.selectNumber(db::Sql("SELECT COUNT(*) FROM db_commits")), 1);
    EXPECT_EQ(database.checkIntegrity(), QStringList());
}

TEST(SQLiteFile, PassesTheStockShellsIntegrityCheck) {
    Depot depot(db::Engine::SQLite);
    Parcels(depot.database).add("č", "ř", "Chléb");
    QProcess shell;
    // The sqlite3 shell must be on the path. It knows nothing that the program registers on its
    // own connections, so an index that needs a collation of the program's would fail here.
    shell.start("sqlite3", {depot.scratch.settings().name, "PRAGMA integrity_check; SELECT par_nac FROM par0001"});
    ASSERT_TRUE(shell.waitForFinished());
    EXPECT_EQ(QString(shell.readAll()), "ok\nChléb\n");
}

/// A second connection of the program, such as that of the daily sweep, must not drop the locks of the first: the shell
/// would then take itself for the only user, check point the log and delete it while the program goes on writing to it.
TEST(SQLiteFile, KeepsItsLocksWhenTheProgramOpensItAgain) {
    Depot depot(db::Engine::SQLite);
    Parcels(depot.database).add("A");
    db::Database second;
    second.open(depot.scratch.settings());

    QProcess shell;
    shell.start("sqlite3", {depot.scratch.settings().name, "SELECT COUNT(*) FROM par0001"});
    ASSERT_TRUE(shell.waitForFinished());
    // Written after the shell has closed the file. A log deleted by the shell would take this row
    // with it.
    Parcels(depot.database).add("B");

    db::Database later;
    later.open(depot.scratch.settings());
    // Counted over a new connection, which sees just what is really in the file and its log.
    EXPECT_EQ(later.selectNumber(db::Sql("SELECT COUNT(*) FROM par0001")), 2);
}

TEST(PostgreSQLServer, IsToldFromItsDatabaseWhenItIsUnreachable) {
    // Nothing is expected to listen on port 1. A refused connection has its own exception, apart
    // from the CannotOpen of a missing database.
    EXPECT_THROW(db::Database({db::Engine::PostgreSQL, "any", "127.0.0.1", 1}), db::ServerUnreachable);
}

TEST(PostgreSQLServer, ALostConnectionRepeatsReadsButNeverWrites) {
    RecordedMessages messages;
    Depot depot(db::Engine::PostgreSQL);
    Parcels parcels(depot.database);
    db::Database administrator(depot.scratch.settings());
    const auto cutTheLine = [&] {
        // Ends every other session in this database and waits up to 10000 ms for each to be gone,
        // so the next statement surely meets a dead connection. The condition on the pid spares
        // the administrator's own session.
        administrator.select(db::Sql("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity")
                             << "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    };
    const QStringList question{"The connection to the server has been lost. Reconnect?"};

    cutTheLine();
    // The question is answered with no here, so even a read fails. With yes, below, the same read
    // reconnects and gives its result.
    EXPECT_THROW(parcels.count(), db::Failure);
    EXPECT_EQ(messages.take(), question);
    messages.answer = true;
    EXPECT_EQ(parcels.count(), 0);

    cutTheLine();
    // The answer is still yes, but a write is not sent again: the caller gets the failure, and the
    // count of 0 shows that the row was not stored.
    EXPECT_THROW(parcels.add("A"), db::Failure);
    parcels.cancel();
    EXPECT_EQ(parcels.count(), 0);

    // Empties the record, so the last check counts the questions of the transaction alone.
    messages.take();
    {
        db::Transaction transaction(depot.database);
        parcels.add("B");
        cutTheLine();
        // B was lost with the session that held it, so a commit over a new connection would report
        // success for nothing.
        EXPECT_THROW(transaction.commit(), db::Failure);
    }
    EXPECT_EQ(parcels.count(), 0);
    // One question for the failed commit and the count after it together.
    EXPECT_EQ(messages.take(), question);
}

/// Gives the wait for the server up as soon as it shows.
struct CancellingGauges : sys::GaugeMaker {
    struct Cancelling : sys::Gauge {
        void setCaption(const QString&) override {}
        void setProgress(qint64, qint64) override {}
        // True from the first call, so the wait ends when it first asks.
        bool isCancelled() const override { return true; }
    };
    std::unique_ptr<sys::Gauge> make(sys::Work work) override {
        made << work;
        return std::make_unique<Cancelling>();
    }
    // Keeps the kind of work of each gauge asked for, so a test can tell that the wait was shown,
    // and how often.
    QList<sys::Work> made;
};

TEST(PostgreSQLServer, TheClerkMayGiveUpWaitingForAServerToComeBack) {
    RecordedMessages messages;
    messages.answer = true;
    // Declared before depot and so destroyed after it. The test stops this server, so it must not
    // be one that others use.
    PrivateServer server({"-c", "fsync=off"});
    Depot depot(db::Engine::PostgreSQL);
    Parcels parcels(depot.database);
    server.stop();
    // Handed to nobody: its being alive is enough for the wait to take its gauges from here.
    CancellingGauges gauges;
    QElapsedTimer waited;
    waited.start();
    EXPECT_THROW(parcels.count(), db::Failure);
    EXPECT_LT(waited.elapsed(), 10'000);
    EXPECT_EQ(gauges.made, QList{sys::Work::Reconnecting});
    // depot is torn down before server, so the server has to be running again by then.
    server.start();
}

} // namespace
