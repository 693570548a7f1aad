#include "platform/db/engine/Connection.h"

#include "platform/system/Messages.h"

#include <QLockFile>
#include <QScopedValueRollback>

namespace db {
namespace {

const QString tryAdvisoryLock = "SELECT pg_try_advisory_lock(CAST(? AS bigint))";
const QString advisoryUnlock = "SELECT pg_advisory_unlock(CAST(? AS bigint))";

struct ConnectionLost : Failure {
    ConnectionLost() : Failure("Spojení se serverem bylo přerušeno. Zkontrolujte, zda je poslední změna zapsána.") {}
};

} // namespace

Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::open(const Settings& settings) {
    if (inTransaction()) throw std::logic_error("the database was switched inside a transaction");
    link_ = std::make_unique<Link>(settings);
    settings_ = settings;
    isLost_ = false;
    locks_.clear();
}

template <class Send>
auto Connection::attempt(const QString& sql, Effect effect, Send send) {
    if (!link_) throw Failure("Databáze není otevřena");
    if (mustRollBack_) throw Failure("Transakci nelze po předchozí chybě dokončit");
    if (isLost_) reconnect();
    try {
        if (statementHook) statementHook(sql);
        return send();
    } catch (const std::exception&) {
        // PostgreSQL ignores everything after an error until the rollback; SQLite is held to the same.
        mustRollBack_ = inTransaction();
        isLost_ = link_->isBroken();
        if (!isLost_) throw;
    }
    reconnect();
    if (effect == Effect::Writes) throw ConnectionLost();
    return send();
}

Result Connection::run(const QString& sql, const Values& values, Effect effect) {
    return attempt(sql, effect, [&] { return link_->run(sql, values); });
}

void Connection::runPlain(const QString& sql, Effect effect) {
    attempt(sql, effect, [&] { link_->runPlain(sql); });
}

/// A transaction dies with its link, so the question waits for the first statement after it.
void Connection::reconnect() {
    if (inTransaction() || sys::MessageHold::isActive() || isAsking_) throw ConnectionLost();
    const QScopedValueRollback asking(isAsking_, true);
    if (!sys::ask("The connection to the server has been lost. Reconnect?")) throw ConnectionLost();
    try {
        link_ = std::make_unique<Link>(settings_);
    } catch (const Failure&) {
        throw Failure("Reconnect was unsuccessful");
    }
    isLost_ = false;
    for (const auto& [key, lock] : locks_)
        link_->run(tryAdvisoryLock, {key});
}

void Connection::begin() {
    if (inTransaction()) {
        runPlain("SAVEPOINT inner_work", Effect::Writes);
    } else {
        if (link_) link_->tidy();
        // A deferred transaction on SQLite would read balances before it has the right to change them.
        runPlain(engine() == Engine::SQLite ? "BEGIN IMMEDIATE" : "BEGIN", Effect::Reads);
    }
    ++depth_;
}

void Connection::commit() {
    runPlain(depth_ > 1 ? "RELEASE inner_work" : "COMMIT", Effect::Writes);
    if (--depth_ == 0) releaseLocks();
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
            lock.file = std::make_unique<QLockFile>(settings_.name + "-edit-" + QString::number(key, 16));
            lock.file->setStaleLockTime(0); // stale only when its process is gone
            if (!lock.file->tryLock(0)) return false;
        } else if (!run(tryAdvisoryLock, {key}, Effect::Reads).rows[0][0].toBool()) {
            return false;
        }
        locks_[key] = std::move(lock);
    }
    ++locks_[key].holders;
    return true;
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
