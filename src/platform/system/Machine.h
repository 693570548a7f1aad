#pragma once

// Every question that the program puts to the operating system.

#include <QString>

namespace sys {

/// A file that claims a name for one process on this computer, as long as the process holds it. It appears whole,
/// with its owner's process id and computer, and its owner holds the system's lock on it; so a file whose owner has
/// died is taken over, and so is one that is empty or unreadable (left by an older program) when nobody holds its
/// lock. It is gone when released.
class LockFile {
public:
    explicit LockFile(QString path);
    LockFile(const LockFile&) = delete;
    ~LockFile();

    /// False, at once, while another process holds the name.
    bool tryLock();
    void unlock() noexcept;

private:
    bool claim();
    bool removeIfStale();

    QString path_;
    int handle_ = -1;
};

/// The first IPv4 address that is not loopback, else "127.0.0.1". It tells the stations apart in record locks.
QString GetLocalIP();

/// The name of the system user who runs the program. It logs a user in without a password, so it comes from the
/// process's uid and not from the environment.
QString GetWinUserName();

/// The program's own file, as the application names it once it exists: it can be asked before then.
QString programFile();

/// The desktop's Documents folder, made when it is missing.
QString GetPersonalFolder();

} // namespace sys
