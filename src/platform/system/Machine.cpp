#include "platform/system/Machine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {
namespace {

/// What a lock file says of its owner: its process id, the program and the computer, a line each.
QByteArray ownerLines() {
    return QByteArray::number(qint64(getpid())) + '\n' + QFile::encodeName(QCoreApplication::applicationName()) + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

/// Whether the lines name a process that is gone; false for another computer's, which cannot be asked.
bool namesADeadProcess(const QByteArray& lines, bool& isReadable) {
    const QList<QByteArray> parts = lines.split('\n');
    bool isNumber = false;
    const qint64 pid = parts.value(0).toLongLong(&isNumber);
    isReadable = isNumber && pid > 0 && parts.size() >= 3 && !parts[2].isEmpty();
    if (!isReadable || parts[2] != QSysInfo::machineHostName().toUtf8()) return false;
    return kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

bool isSameFile(int handle, const QByteArray& path) {
    struct stat opened = {}, named = {};
    return fstat(handle, &opened) == 0 && stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

LockFile::LockFile(QString path) : path_(std::move(path)) {}

LockFile::~LockFile() {
    unlock();
}

bool LockFile::tryLock() {
    if (handle_ >= 0) return true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (claim()) return true;
        if (errno != EEXIST || !removeIfStale()) return false;
    }
    return false;
}

/// The file is written whole and locked before it gets the name, which fails when that name is taken. It is written
/// without a name where the file system allows, so that a kill before it is named leaves nothing; elsewhere under a
/// name of its own beside.
bool LockFile::claim() {
    const QByteArray name = QFile::encodeName(path_);
    QByteArray draft;
    int handle =
        open(QFile::encodeName(QFileInfo(path_).absolutePath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (handle < 0) {
        draft = name + ".new-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        handle = open(draft.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle < 0) return false;
    }
    const QByteArray lines = ownerLines();
    const bool isWritten =
        write(handle, lines.constData(), size_t(lines.size())) == lines.size() && flock(handle, LOCK_EX | LOCK_NB) == 0;
    const QByteArray source = draft.isEmpty() ? "/proc/self/fd/" + QByteArray::number(handle) : draft;
    const bool isClaimed =
        isWritten && linkat(AT_FDCWD, source.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    const int cause = isWritten ? errno : EIO;
    if (!draft.isEmpty()) unlink(draft.constData());
    if (!isClaimed) {
        close(handle);
        errno = cause;
        return false;
    }
    handle_ = handle;
    return true;
}

/// Removes the file when its owner is gone. Whoever removes one holds its lock meanwhile, so that nobody removes a
/// file that has just been claimed anew under the same name.
bool LockFile::removeIfStale() {
    const QByteArray name = QFile::encodeName(path_);
    const int handle = open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return errno == ENOENT; // released meanwhile
    bool isStale = false;
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) {
        QByteArray lines(512, '\0');
        const ssize_t length = read(handle, lines.data(), size_t(lines.size()));
        lines.truncate(int(std::max<ssize_t>(length, 0)));
        bool isReadable = false;
        const bool isDead = namesADeadProcess(lines, isReadable);
        isStale = (isDead || !isReadable) && isSameFile(handle, name) && unlink(name.constData()) == 0;
        if (!isStale && !isSameFile(handle, name)) isStale = true; // replaced meanwhile: try again
    }
    close(handle);
    return isStale;
}

void LockFile::unlock() noexcept {
    if (handle_ < 0) return;
    unlink(QFile::encodeName(path_).constData());
    close(handle_);
    handle_ = -1;
}

QString GetLocalIP() {
    QString found = "127.0.0.1";
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return found;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
        if (!at->ifa_addr || at->ifa_addr->sa_family != AF_INET) continue;
        const in_addr address = reinterpret_cast<const sockaddr_in*>(at->ifa_addr)->sin_addr;
        if ((ntohl(address.s_addr) >> 24) == IN_LOOPBACKNET) continue;
        char text[INET_ADDRSTRLEN];
        if (inet_ntop(AF_INET, &address, text, sizeof text)) {
            found = QString::fromLatin1(text);
            break;
        }
    }
    freeifaddrs(interfaces);
    return found;
}

QString GetWinUserName() {
    const passwd* account = getpwuid(getuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

QString programFile() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString GetPersonalFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return folder;
}

} // namespace sys
