#include "platform/system/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QSocketNotifier>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Plain sockets rather than Qt's network library, which with what it brings would be the largest part of what the
// program loads at its start.

namespace sys {
namespace {

constexpr int mostParameters = 10;
constexpr int longestParameter = 300;
constexpr int patienceMs = 1000;
constexpr QChar parameterEnd = u'\0';
constexpr int backlog = 50;

/// A socket's name is too short for a path. The home folder tells the users of one computer apart.
QByteArray socketName(const QString& programFile) {
    const QString identity = QDir::homePath() + '\n' + programFile;
    return "brelinda-" + QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex();
}

/// An address in the abstract namespace: a name that no file stands for.
struct Address {
    explicit Address(const QByteArray& name) {
        address.sun_family = AF_UNIX;
        const auto length = std::min<size_t>(name.size(), sizeof(address.sun_path) - 1);
        std::copy_n(name.constData(), length, address.sun_path + 1);
        size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }

    sockaddr_un address{};
    socklen_t size;
};

int newSocket(int flags = 0) {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}

void callRunning(const Address& address, const QStringList& parameters) {
    const int call = newSocket();
    if (call < 0) return;
    if (::connect(call, address.get(), address.size) == 0) {
        QByteArray message;
        for (const QString& parameter : parameters.mid(0, mostParameters))
            message += (parameter.left(longestParameter) + parameterEnd).toUtf8();
        const QDeadlineTimer deadline(patienceMs);
        for (qsizetype sent = 0; sent < message.size() && !deadline.hasExpired();) {
            pollfd writable{call, POLLOUT, 0};
            if (::poll(&writable, 1, int(deadline.remainingTime())) <= 0) break;
            const ssize_t written =
                ::send(call, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
            if (written < 0 && errno != EINTR) break;
            sent += std::max<ssize_t>(written, 0);
        }
    }
    ::close(call);
}

} // namespace

/// What a second start is saying; it has said everything when it hangs up.
struct SingleInstance::Caller {
    int socket;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray heard;
};

SingleInstance::SingleInstance(const QString& programFile) : name_(socketName(programFile)) {
    const Address address(name_);
    socket_ = newSocket(SOCK_NONBLOCK);
    if (socket_ < 0) return;
    // A second start that calls before the listener is there waits in the backlog.
    if (::bind(socket_, address.get(), address.size) == 0 && ::listen(socket_, backlog) == 0) return;
    isAnotherRunning_ = errno == EADDRINUSE;
    ::close(socket_);
    socket_ = -1;
}

void SingleInstance::handOver(const QStringList& parameters) const {
    if (isAnotherRunning_) callRunning(Address(name_), parameters);
}

void SingleInstance::listen(Listener onSecondStart) {
    onSecondStart_ = std::move(onSecondStart);
    if (socket_ < 0 || calls_) return;
    calls_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    QObject::connect(calls_.get(), &QSocketNotifier::activated, [this] { accept(); });
}

SingleInstance::~SingleInstance() {
    for (const auto& caller : callers_) {
        caller->notifier.reset();
        ::close(caller->socket);
    }
    calls_.reset();
    if (socket_ >= 0) ::close(socket_);
}

void SingleInstance::accept() {
    for (int socket; (socket = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        auto caller = std::make_unique<Caller>(
            Caller{socket, std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read), {}});
        QObject::connect(caller->notifier.get(), &QSocketNotifier::activated,
                         [this, heard = caller.get()] { hear(*heard); });
        callers_.push_back(std::move(caller));
    }
}

void SingleInstance::hear(Caller& caller) {
    char buffer[4096];
    ssize_t read;
    while ((read = ::recv(caller.socket, buffer, sizeof buffer, 0)) > 0)
        caller.heard.append(buffer, read);
    if (read < 0 && (errno == EAGAIN || errno == EINTR)) return;
    QStringList parameters = QString::fromUtf8(caller.heard).split(parameterEnd);
    parameters.removeLast();
    caller.notifier->setEnabled(false);
    caller.notifier.release()->deleteLater(); // it is sending the signal that got here
    ::close(caller.socket);
    // The listener may start a modal window, in which another caller can come; so the caller goes first.
    std::erase_if(callers_, [&](const auto& known) { return known.get() == &caller; });
    onSecondStart_(parameters);
}

} // namespace sys
