#include "platform/db/engine/Connection.h"

#include "platform/system/Machine.h"
#include "platform/system/Messages.h"
#include "platform/system/Progress.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QSet>
#include <QThread>

#include <mutex>
#include <utility>

namespace db {
namespace {

const QString tryAdvisoryLock = "SELECT pg_try_advisory_lock(CAST(? AS bigint))";
const QString advisoryUnlock = "SELECT pg_advisory_unlock(CAST(? AS bigint))";

// Each outermost transaction writes a row here as it commits, so that after a connection lost during its COMMIT a
// station can tell whether it was done. Rows older than a day are of no use and go now and then.
const QString createCommits = "CREATE TABLE IF NOT EXISTS db_commits (id BIGINT PRIMARY KEY, at BIGINT NOT NULL)";
const QString recordCommit = "INSERT INTO db_commits (id, at) VALUES (?, ?)";
const QString pruneCommits = "DELETE FROM db_commits WHERE at < ?";
const QString findCommit = "SELECT id FROM db_commits WHERE id = ?";
constexpr qint64 commitsKeptSeconds = 24 * 60 * 60;
constexpr qint64 pruneOneIn = 256;
constexpr qint64 reconnectMilliseconds = 30'000;
constexpr qint64 reconnectPauseMilliseconds = 250;

const QString written = "Spojení se serverem bylo přerušeno, poslední změna ale byla zapsána.";

/// Inside a transaction nothing of it can have been written; outside, a write may have been done before the answer
/// was lost.
struct ConnectionLost : Failure {
    explicit ConnectionLost(bool isInTransaction)
        : Failure(isInTransaction
                      ? "Spojení se serverem bylo přerušeno. Poslední změna nebyla zapsána."
                      : "Spojení se serverem bylo přerušeno. Zkontrolujte, zda je poslední změna zapsána.") {}
};

/// The databases that the engine has called damaged in this run. Every connection to them stops writing.
std::mutex damagedLock;
QSet<QString> damagedDatabases;

QString identityOf(const Settings& settings) {
    return settings.host + ':' + QString::number(settings.port) + '/' + settings.name;
}

bool isDamaged(const Settings& settings) {
    const std::scoped_lock locked(damagedLock);
    return damagedDatabases.contains(identityOf(settings));
}

void markDamaged(const Settings& settings) {
    const std::scoped_lock locked(damagedLock);
    damagedDatabases.insert(identityOf(settings));
}

qint64 now() {
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

Connection::Connection() = default;

Connection::~Connection() {
    dropLink();
}

/// Once the engine has called the file damaged, it stays as it is, with its log, for the restore.
void Connection::dropLink() noexcept {
    if (link_ && isDamaged(settings_)) link_->keepFilesOnClose();
    link_.reset();
}

void Connection::open(const Settings& settings, bool isNew) {
    if (inTransaction()) throw std::logic_error("the database was switched inside a transaction");
    auto link = std::make_unique<Link>(settings, isNew);
    if (!isDamaged(settings) && !settings.isReadOnly) {
        try {
            link->runPlain(createCommits);
        } catch (const Damaged&) {
            markDamaged(settings);
            throw;
        } catch (const Failure&) {
            link->run(findCommit, {0}); // another station has just made it
        }
    }
    dropLink();
    link_ = std::move(link);
    settings_ = settings;
    isLost_ = false;
    locks_.clear();
}

template <class Send>
auto Connection::attempt(const QString& sql, Effect effect, Send send) {
    if (!link_) throw Failure("Databáze není otevřena");
    if (mustRollBack_) throw Failure("Transakci nelze po předchozí chybě dokončit");
    if (effect == Effect::Writes) checkWritable();
    if (isLost_) reconnect();
    try {
        if (statementHook) statementHook(sql);
        return send();
    } catch (const Damaged&) {
        mustRollBack_ = inTransaction();
        markDamaged(settings_);
        throw;
    } catch (const std::exception&) {
        // PostgreSQL ignores everything after an error until the rollback; SQLite is held to the same.
        mustRollBack_ = inTransaction();
        isLost_ = link_->isBroken();
        if (!isLost_) throw;
    }
    reconnect();
    if (effect == Effect::Writes) throw ConnectionLost(false);
    return send();
}

Result Connection::run(const QString& sql, const Values& values, Effect effect) {
    return attempt(sql, effect, [&] { return link_->run(sql, values); });
}

Result Connection::runBeside(const QString& sql, Effect effect, const std::function<void()>& meanwhile) {
    bool done = false;
    const auto once = [&] {
        if (!std::exchange(done, true)) meanwhile();
    };
    return attempt(sql, effect, [&] { return link_->runBeside(sql, once); });
}

void Connection::runPlain(const QString& sql, Effect effect) {
    attempt(sql, effect, [&] { link_->runPlain(sql); });
}

/// A transaction dies with its link, so the question waits for the first statement after it.
void Connection::reconnect() {
    if (inTransaction() || sys::MessageHold::isActive() || isAsking_) throw ConnectionLost(inTransaction());
    const QScopedValueRollback asking(isAsking_, true);
    if (!sys::ask("The connection to the server has been lost. Reconnect?")) throw ConnectionLost(false);
    auto link = linkAgain();
    dropLink();
    link_ = std::move(link);
    isLost_ = false;
    for (const auto& [key, lock] : locks_)
        link_->run(tryAdvisoryLock, {key});
}

/// A server that restarts refuses connections until it is up again, so the attempts go on for a while.
std::unique_ptr<Link> Connection::linkAgain() {
    sys::Progress waiting(sys::Work::Reconnecting, "Čekám na spojení se serverem " + settings_.host,
                          reconnectMilliseconds);
    QElapsedTimer waited;
    waited.start();
    for (qint64 shown = 0;;) {
        try {
            return std::make_unique<Link>(settings_);
        } catch (const Failure&) {
            if (waited.hasExpired(reconnectMilliseconds)) throw Failure("Reconnect was unsuccessful");
        }
        for (const qint64 next = waited.elapsed() + reconnectPauseMilliseconds; shown < next;) {
            const qint64 now = waited.elapsed();
            waiting.step(now - shown);
            shown = now;
            if (waiting.isCancelled()) throw ConnectionLost(false);
            QThread::msleep(reconnectPauseMilliseconds / 10);
        }
    }
}

void Connection::begin() {
    if (inTransaction()) {
        runPlain("SAVEPOINT inner_work", Effect::Writes);
    } else {
        checkWritable();
        if (link_) link_->tidy();
        // A deferred transaction on SQLite would read balances before it has the right to change them.
        runPlain(engine() == Engine::SQLite ? "BEGIN IMMEDIATE" : "BEGIN", Effect::Reads);
        commitKey_ = qint64(QRandomGenerator::system()->generate64() >> 1);
    }
    ++depth_;
}

void Connection::commit() {
    if (depth_ > 1) {
        runPlain("RELEASE inner_work", Effect::Writes);
        --depth_;
        return;
    }
    if (commitKey_ % pruneOneIn == 0) run(pruneCommits, {now() - commitsKeptSeconds}, Effect::Writes);
    run(recordCommit, {commitKey_, now()}, Effect::Writes);
    try {
        runPlain("COMMIT", Effect::Writes);
    } catch (const ConnectionLost& lost) {
        // The server has committed the transaction or given it up, and the link is gone either way.
        depth_ = 0;
        mustRollBack_ = false;
        releaseLocks();
        throw CommitInDoubt(messageOf(lost));
    }
    depth_ = 0;
    releaseLocks();
}

bool Connection::wasCommitted() {
    try {
        return !run(findCommit, {commitKey_}, Effect::Reads).rows.isEmpty();
    } catch (const Failure&) {
        throw ConnectionLost(false);
    }
}

QString Connection::commitWasWritten() {
    return written;
}

void Connection::checkWritable() const {
    if (isDamaged(settings_)) throw Damaged(settings_.name);
}

QStringList Connection::checkIntegrity() {
    QStringList faults;
    try {
        if (engine() == Engine::SQLite) {
            for (const Values& row : run("PRAGMA integrity_check", {}, Effect::Reads).rows)
                if (row[0].toString() != "ok") faults << row[0].toString();
            return faults;
        }
        // The server checks each page as it reads it, so every row of every table is read whole.
        const QString tables = "SELECT table_name FROM information_schema.tables "
                               "WHERE table_schema = current_schema() AND table_type = 'BASE TABLE'";
        for (const Values& row : run(tables, {}, Effect::Reads).rows) {
            const QString table = row[0].toString().replace('"', "\"\"");
            try {
                run("SELECT SUM(LENGTH(CAST(t AS text))) FROM \"" + table + "\" AS t", {}, Effect::Reads);
            } catch (const Failure& failure) {
                faults << table + ": " + messageOf(failure);
            }
        }
    } catch (const Damaged&) {
        faults << "Kontrola narazila na poškozené místo, které nedokázala přečíst";
    } catch (const Failure& failure) {
        faults << messageOf(failure);
    }
    return faults;
}

void Connection::rollback() noexcept {
    const bool isOutermost = --depth_ == 0;
    try {
        link_->runPlain(isOutermost ? "ROLLBACK" : "ROLLBACK TO inner_work");
        if (!isOutermost) link_->runPlain("RELEASE inner_work");
        mustRollBack_ = false;
    } catch (const Failure&) {
        // The engine has given up the whole transaction already, and the outer levels must follow.
        mustRollBack_ = !isOutermost;
        isLost_ = link_->isBroken();
    }
    if (isOutermost) releaseLocks();
}

bool Connection::lock(qint64 key) {
    if (!locks_.contains(key)) {
        Lock lock;
        if (engine() == Engine::SQLite) {
            lock.file = std::make_unique<sys::LockFile>(lockFile(key));
            if (!lock.file->tryLock()) return false;
        } else if (!run(tryAdvisoryLock, {key}, Effect::Reads).rows[0][0].toBool()) {
            return false;
        }
        locks_[key] = std::move(lock);
    }
    ++locks_[key].holders;
    return true;
}

QString Connection::lockFile(qint64 key) const {
    return settings_.name + "-edit-" + QString::number(key, 16);
}

void Connection::unlock(qint64 key) noexcept {
    if (const auto lock = locks_.find(key); lock != locks_.end()) --lock->second.holders;
    if (!inTransaction()) releaseLocks();
}

void Connection::releaseLocks() noexcept {
    std::erase_if(locks_, [this](const auto& entry) {
        const auto& [key, lock] = entry;
        if (lock.holders > 0) return false;
        try {
            if (!lock.file && !isLost_) link_->run(advisoryUnlock, {key});
        } catch (const Failure&) {
            isLost_ = link_->isBroken(); // and the lock has died with the link
        }
        return true;
    });
}

} // namespace db
