// Imports one exchange file in a process of its own and prints the process's peak resident megabytes, which a process
// that has done other work before would blur.

#include "core/Station.h"
#include "exchange/Imports.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

double peakMegabytes() {
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) return line.simplified().split(' ').value(1).toDouble() / 1024;
    return 0;
}

} // namespace

/// import-file ENGINE DATABASE HOST PORT FILE, ENGINE being "sqlite" or "postgresql".
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 6) return 2;
    Station station;
    station.database.open({arguments[1] == "sqlite" ? db::Engine::SQLite : db::Engine::PostgreSQL, arguments[2],
                           arguments[3], arguments[4].toInt()});
    const ImportEnd end = importExchangeFile(station, arguments[5]);
    std::printf("%d %.1f\n", int(end), peakMegabytes());
    return 0;
}
