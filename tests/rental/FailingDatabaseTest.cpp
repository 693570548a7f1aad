#include "core/NumberSeries.h"
#include "rental/RentalLines.h"
#include "support/PrivateServer.h"
#include "support/firm/Audit.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"

#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QThread>

#include <iostream>

#include <thread>

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

const QString frame = "100001";
const QString question = "The connection to the server has been lost. Reconnect?";
const QString written = "Spojení se serverem bylo přerušeno, poslední změna ale byla zapsána.";
const QString notWritten = "Spojení se serverem bylo přerušeno. Poslední změna nebyla zapsána.";
const QString postingRefused = "Nepotvrzen zápis do karty";

/// The server ends the connection of a station, at once or after a while.
void cutOff(const db::Settings& settings, qint64 backend, double afterSeconds = 0) {
    db::Database administrator(settings);
    administrator.select(db::Sql("SELECT pg_sleep(")
                         << afterSeconds << "), pg_terminate_backend(CAST(" << backend << "AS integer), 10000)");
}

/// A contract with a card of ten frames, or of as many as given.
struct Contract : Firm {
    explicit Contract(db::Engine engine, double frames = 10) : Firm(engine) {
        addItem(database, {.card = frame, .owned = frames});
        addCustomer(database);
        contract.append();
        contract.HLA_ODB = "0000002";
        contract.HLA_ODP = "001";
        contract.HLA_CEN = "C";
        contract.HLA_DVS = QDate(2024, 3, 14);
        numberDocument(contract, &Ciselnik::CIS_PUJ);
    }

    bool add() {
        line.cancel();
        line.append();
        line.DOK_KAV = frame;
        line.DOK_KUS = 1;
        return lending.add(line);
    }

    QStringList movements() { return rowsOf(ZapujDen(database), {"ZAP_KAV", "ZAP_KUS"}); }

    Pujcky contract{database};
    DocumentLines line;
    ContractLines lending{station, contract};
};

struct DamageMet : testing::Test, Contract {
    DamageMet() : Contract(db::Engine::SQLite) {}
};

struct FailureMet : testing::Test, Contract {
    FailureMet() : Contract(db::Engine::SQLite) {}
};

/// A contract line is posted while the server cuts the station off at one statement after another.
struct LostCommit : testing::Test, Contract {
    LostCommit() : Contract(db::Engine::PostgreSQL) { messages.answer = true; }
    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    /// What the clerk is told, and whether the line is then stored.
    struct Outcome {
        QStringList told;
        bool isStored;
    };

    /// Cuts the connection just before statement `doomed` of the line, or, with `isInDoubt`, while the server is
    /// committing it. Empty when the line has fewer statements.
    std::optional<Outcome> post(int doomed, bool isInDoubt) {
        const int linesBefore = int(movements().size());
        const qint64 backend = qint64(database.selectNumber(db::Sql("SELECT pg_backend_pid()")));
        bool hasStruck = false, isInside = false;
        std::thread delayed;
        database.setStatementHook([&, seen = 0](const QString& sql) mutable {
            if (isInside || ++seen != doomed || (isInDoubt && sql != "COMMIT")) return;
            hasStruck = true;
            if (!isInDoubt) return cutOff(database.settings(), backend);
            // The commit waits for a standby that never comes, and is cut off when it is already durable here.
            const QScopedValueRollback inside(isInside, true);
            database.select(db::Sql("SELECT set_config('synchronous_commit', 'on', true)"));
            delayed = std::thread([settings = database.settings(), backend] { cutOff(settings, backend, 0.5); });
        });
        bool isPosted = false;
        try {
            isPosted = add();
        } catch (const Error& error) {
            sys::showMessage(messageOf(error)); // as the document window does
        }
        database.setStatementHook({});
        if (delayed.joinable()) delayed.join();
        if (!hasStruck) return {};
        const bool isStored = int(movements().size()) > linesBefore;
        EXPECT_EQ(isPosted, isStored);
        return Outcome{messages.take(), isStored};
    }

    bool waitsForAStandby() {
        return !database.select(db::Sql("SELECT 1 WHERE current_setting('synchronous_standby_names') <> ''")).empty();
    }
};

/// The server is stopped for two seconds while it commits a contract line, and started again, as an administrator
/// restarts it. BRELINDA_COMMIT_STOPS sets how many times (2 unless set).
struct ServerRestart : testing::Test {
    /// What the clerk is told, and whether the line is then stored. With `isDurable` the commit is written when the
    /// server stops, for it waits for a standby; otherwise the server stops just before the COMMIT reaches it.
    std::pair<QStringList, bool> post(bool isDurable, int delayMilliseconds) {
        const int linesBefore = int(firm.movements().size());
        std::thread restart;
        bool isInside = false;
        firm.database.setStatementHook([&](const QString& sql) {
            if (sql != "COMMIT" || isInside || restart.joinable()) return;
            const auto stopFor2Seconds = [this, delayMilliseconds] {
                QThread::msleep(delayMilliseconds);
                server.stop();
                QThread::sleep(2);
                server.start();
            };
            if (!isDurable) {
                server.stop();
                restart = std::thread([this] {
                    QThread::sleep(2);
                    server.start();
                });
                return;
            }
            const QScopedValueRollback inside(isInside, true);
            firm.database.select(db::Sql("SELECT set_config('synchronous_commit', 'on', true)"));
            restart = std::thread(stopFor2Seconds);
        });
        bool isPosted = false;
        try {
            isPosted = firm.add();
        } catch (const Error& error) {
            sys::showMessage(messageOf(error)); // as the document window does
        }
        firm.database.setStatementHook({});
        if (restart.joinable()) restart.join();
        const bool isStored = int(firm.movements().size()) > linesBefore;
        EXPECT_EQ(isPosted, isStored);
        return {firm.messages.take(), isStored};
    }

    PrivateServer server{
        {"-c", "fsync=off", "-c", "synchronous_standby_names=nobody", "-c", "synchronous_commit=local"}};
    Contract firm{db::Engine::PostgreSQL, /*frames=*/1000};
};

} // namespace

TEST_F(ServerRestart, DuringACommitTheClerkIsToldTrulyWhetherTheLineWasWritten) {
    const int stops =
        qEnvironmentVariableIsSet("BRELINDA_COMMIT_STOPS") ? qEnvironmentVariableIntValue("BRELINDA_COMMIT_STOPS") : 2;
    firm.messages.answer = true;
    QRandomGenerator random(20240314);
    int toldWritten = 0, toldNotWritten = 0, toldToCheck = 0;
    for (int stop = 0; stop < stops; ++stop) {
        SCOPED_TRACE(stop);
        const bool isDurable = stop % 2 == 0;
        const auto [told, isStored] = post(isDurable, int(random.bounded(200)));
        EXPECT_EQ(isStored, isDurable);
        toldWritten += told.contains(written) ? 1 : 0;
        toldNotWritten += told.contains(notWritten) ? 1 : 0;
        toldToCheck += told.join('|').contains("Zkontrolujte") ? 1 : 0;
        if (isStored)
            EXPECT_THAT(told, ElementsAre(question, written));
        else
            EXPECT_THAT(told, UnorderedElementsAre(AnyOf(notWritten, postingRefused), question));
    }
    EXPECT_THAT(audit(firm.database), IsEmpty());
    std::cout << stops << " stops of 2 s during a commit: told written " << toldWritten << ", not written "
              << toldNotWritten << ", to check " << toldToCheck << std::endl;
}

TEST_F(FailureMet, InAPostingRefusesTheLineAndKeepsNoPartOfIt) {
    ASSERT_TRUE(add());
    // The branch's state is written by then, the card not yet.
    database.setStatementHook([](const QString& sql) {
        if (sql.startsWith(R"(INSERT INTO "zap)")) throw db::Failure("disk I/O error");
    });
    EXPECT_FALSE(add());
    database.setStatementHook({});
    EXPECT_THAT(messages.take(), ElementsAre(postingRefused));
    EXPECT_THAT(movements(), ElementsAre("100001|1"));
    EXPECT_THAT(audit(database), IsEmpty());
    EXPECT_TRUE(add());
}

TEST_F(DamageMet, InAPostingStopsEveryWriteWithItsMessage) {
    ASSERT_TRUE(add());
    database.setStatementHook([](const QString& sql) {
        if (sql.startsWith("UPDATE")) throw db::Damaged("poškozený soubor");
    });
    EXPECT_THROW(add(), db::Damaged);
    database.setStatementHook({});
    EXPECT_THROW(add(), db::Damaged);
    EXPECT_THROW(secondStation()->database.execute(db::Sql("DELETE FROM db_commits")), db::Damaged);

    EXPECT_THAT(movements(), ElementsAre("100001|1"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_F(LostCommit, TheClerkIsToldWhetherTheLineWasWritten) {
    int statements = 0;
    for (int doomed = 1;; ++doomed) {
        SCOPED_TRACE(doomed);
        const std::optional<Outcome> outcome = post(doomed, /*isInDoubt=*/false);
        if (!outcome) break;
        ++statements;
        // A read before the transaction is sent again; anything later dies with the transaction, which the posting
        // of the card may report in its own words.
        if (outcome->isStored)
            EXPECT_THAT(outcome->told, ElementsAre(question));
        else
            EXPECT_THAT(outcome->told, UnorderedElementsAre(AnyOf(notWritten, postingRefused), question));
    }
    EXPECT_GT(statements, 5);

    if (!waitsForAStandby()) GTEST_SKIP() << "the server does not wait for a standby, so a commit cannot be cut off";
    for (int doomed = 1; doomed <= statements; ++doomed) {
        SCOPED_TRACE(doomed);
        const std::optional<Outcome> outcome = post(doomed, /*isInDoubt=*/true);
        if (!outcome) continue;
        EXPECT_TRUE(outcome->isStored);
        EXPECT_THAT(outcome->told, ElementsAre(question, written));
    }
}
