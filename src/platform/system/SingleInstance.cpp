#include "platform/system/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace sys {
namespace {

constexpr int mostParameters = 10;
constexpr int longestParameter = 300;
constexpr int patienceMs = 1000;
constexpr QChar parameterEnd = u'\0';

/// A socket's name is too short for a path. The home folder tells the users of one computer apart.
QString socketName(const QString& programFile) {
    const QString identity = QDir::homePath() + '\n' + programFile;
    return "brelinda-" + QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex();
}

void handOver(const QString& name, const QStringList& parameters) {
    QLocalSocket call;
    call.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    call.connectToServer(name);
    if (!call.waitForConnected(patienceMs)) return;
    for (const QString& parameter : parameters.mid(0, mostParameters))
        call.write((parameter.left(longestParameter) + parameterEnd).toUtf8());
    call.flush();
}

/// The caller has said everything when it hangs up.
void answer(QLocalSocket& caller, const SingleInstance::Listener& listener) {
    QObject::connect(&caller, &QLocalSocket::disconnected, [&caller, listener] {
        QStringList parameters = QString::fromUtf8(caller.readAll()).split(parameterEnd);
        parameters.removeLast();
        caller.deleteLater();
        listener(parameters);
    });
}

} // namespace

SingleInstance::SingleInstance(const QString& programFile, const QStringList& parameters, Listener onSecondStart)
    : server_(std::make_unique<QLocalServer>()) {
    const QString name = socketName(programFile);
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (server_->listen(name)) {
        QObject::connect(server_.get(), &QLocalServer::newConnection, [this, listener = std::move(onSecondStart)] {
            while (QLocalSocket* caller = server_->nextPendingConnection())
                answer(*caller, listener);
        });
    } else if (server_->serverError() == QAbstractSocket::AddressInUseError) {
        isAnotherRunning_ = true;
        handOver(name, parameters);
    }
}

SingleInstance::~SingleInstance() = default;

} // namespace sys
