#include "platform/system/Machine.h"

#include <QDir>
#include <QNetworkInterface>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace sys {

QString GetLocalIP() {
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) return address.toString();
    return "127.0.0.1";
}

QString GetWinUserName() {
    const passwd* account = getpwuid(getuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

QString GetPersonalFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return folder;
}

} // namespace sys
