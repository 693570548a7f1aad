#include "platform/system/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace sys {
namespace {

/// A socket's name is too short for a path. The home folder tells the users of one computer apart.
QString socketName(const QString& programFile) {
    const QString identity = QDir::homePath() + '\n' + programFile;
    return "brelinda-" + QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

SingleInstance::SingleInstance(const QString& programFile, std::function<void()> onSecondStart)
    : server_(std::make_unique<QLocalServer>()) {
    const QString name = socketName(programFile);
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (server_->listen(name)) {
        QObject::connect(server_.get(), &QLocalServer::newConnection, [this, notify = std::move(onSecondStart)] {
            while (QLocalSocket* caller = server_->nextPendingConnection())
                caller->deleteLater();
            notify();
        });
    } else if (server_->serverError() == QAbstractSocket::AddressInUseError) {
        isAnotherRunning_ = true;
        QLocalSocket call;
        call.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        call.connectToServer(name);
    }
}

SingleInstance::~SingleInstance() = default;

} // namespace sys
