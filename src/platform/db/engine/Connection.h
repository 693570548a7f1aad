#pragma once

#include "platform/db/engine/Link.h"

class QLockFile;

namespace db {

/// Whether a statement may be sent again when the connection was lost before its answer came.
enum class Effect { Reads, Writes };

/// The state of a connection: its link, its transactions, its edit locks, and what happens when it is lost.
class Connection {
public:
    Connection();
    ~Connection();

    void open(const Settings& settings);
    Engine engine() const { return settings_.engine; }

    Result run(const QString& sql, const Values& values, Effect effect);
    void runPlain(const QString& sql, Effect effect);

    void begin();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return depth_ > 0; }

    /// Locks count: each lock() that answers true needs its unlock().
    bool lock(qint64 key);
    void unlock(qint64 key) noexcept;
    int heldLocks() const { return int(locks_.size()); }

    std::function<void(const QString&)> statementHook;

private:
    struct Lock {
        int holders = 0;
        std::unique_ptr<QLockFile> file; ///< SQLite has no locks to lend
    };

    template <class Send>
    auto attempt(const QString& sql, Effect effect, Send send);
    void reconnect();
    void releaseLocks() noexcept;

    Settings settings_;
    std::unique_ptr<Link> link_;
    int depth_ = 0;
    bool mustRollBack_ = false;
    bool isLost_ = false;
    bool isAsking_ = false;
    std::map<qint64, Lock> locks_;
};

} // namespace db
