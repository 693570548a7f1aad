#pragma once

#include "platform/db/engine/Link.h"

namespace sys {
class LockFile;
}

namespace db {

/// Whether a statement may be sent again when the connection was lost before its answer came.
enum class Effect { Reads, Writes };

/// The connection was lost while the server was committing, so the transaction has ended, but how is not known yet.
struct CommitInDoubt : Failure {
    using Failure::Failure;
};

/// The state of a connection: its link, its transactions, its edit locks, and what happens when it is lost.
class Connection {
public:
    Connection();
    ~Connection();

    /// Also gives an existing database the table of commits that it lacks.
    void open(const Settings& settings, bool isNew);
    Engine engine() const { return settings_.engine; }

    Result run(const QString& sql, const Values& values, Effect effect);
    /// See Link::runBeside; `meanwhile` is done once, also when the statement is sent again on a new link.
    Result runBeside(const QString& sql, Effect effect, const std::function<void()>& meanwhile);
    void runPlain(const QString& sql, Effect effect);

    void begin();
    /// Throws CommitInDoubt when the link breaks during the outermost COMMIT; then wasCommitted() tells.
    void commit();
    void rollback() noexcept;
    /// After a CommitInDoubt: reconnects, if the user wants to, and looks for the row that the commit wrote. Throws
    /// when that cannot be known.
    bool wasCommitted();
    /// What the user is told when wasCommitted() answers true.
    static QString commitWasWritten();
    QStringList checkIntegrity();
    bool inTransaction() const { return depth_ > 0; }

    /// Locks count: each lock() that answers true needs its unlock().
    bool lock(qint64 key);
    void unlock(qint64 key) noexcept;
    int heldLocks() const { return int(locks_.size()); }
    /// Where SQLite keeps the lock of the key, beside the database.
    QString lockFile(qint64 key) const;

    std::function<void(const QString&)> statementHook;

private:
    struct Lock {
        int holders = 0;
        std::unique_ptr<sys::LockFile> file; ///< SQLite has no locks to lend
    };

    template <class Send>
    auto attempt(const QString& sql, Effect effect, Send send);
    void reconnect();
    void dropLink() noexcept;
    std::unique_ptr<Link> linkAgain();
    void releaseLocks() noexcept;
    void checkWritable() const;

    Settings settings_;
    std::unique_ptr<Link> link_;
    int depth_ = 0;
    bool mustRollBack_ = false;
    bool isLost_ = false;
    bool isAsking_ = false;
    std::map<qint64, Lock> locks_;
    qint64 commitKey_ = 0; ///< the key of the row that the outermost transaction writes as it commits
};

} // namespace db
