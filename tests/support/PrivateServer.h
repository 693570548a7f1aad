#pragma once

#include <QStringList>
#include <QTemporaryDir>

/// A PostgreSQL server of the test's own, which the test may stop and start again; the one that ./test starts is
/// shared by every test. While it lives PGPORT and PGUSER name it, so that ScratchDatabase makes its databases there.
class PrivateServer {
public:
    /// `options` are the server's, such as "-c" "fsync=off".
    explicit PrivateServer(const QStringList& options = {});
    PrivateServer(const PrivateServer&) = delete;
    ~PrivateServer();

    /// Fast, as an administrator restarting the server does: its sessions end, and what they committed is kept.
    void stop();
    void start();
    int port() const { return port_; }

private:
    void run(const QString& program, const QStringList& arguments);

    QTemporaryDir folder_;
    QString data_;
    QStringList options_;
    int port_ = 0;
    QByteArray previousPort_;
    QByteArray previousUser_;
};
