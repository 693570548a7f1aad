#include "Bench.h"

#include "core/setup/NewDatabase.h"
#include "core/users/Login.h"
#include "platform/files/Files.h"
#include "platform/system/Machine.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

constexpr auto alias = "9001";
constexpr int rounds = 25; // the start of a process varies more than work inside one

QString built(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

/// Gives the site's folder the program, its configuration and a database; returns the program's path.
QString install(const bench::Site& site) {
    QStringList lines{"[Kvelmira]", QString("AliasName=") + alias};
    if (site.engine == db::Engine::PostgreSQL)
        lines << "Protocol=TCPIP"
              << "ServerName=bench"
              << "Port=" + QString::number(site.settings(alias).port);
    files::replaceText(configurationFile(site.folder), lines.join('\n') + '\n');
    try {
        createFirmDatabase(IniPrepare(site.folder),
                           {.alias = alias, .firm = "Bench", .administrator = loginNameOf(sys::GetWinUserName())});
    } catch (const db::AlreadyExists&) { // kept from an earlier run
    }

    const QString program = site.folder + "/brelinda";
    QFile::remove(program);
    if (!QFile::copy(built("brelinda"), program)) throw Error("Cannot copy the program to " + program);
    return program;
}

void runUntilPainted(const QString& program, const QString& platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", built("libexit-when-painted.so"));
    environment.insert("QT_QPA_PLATFORM", platform);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(program + " did not show its main window on " + platform);
}

/// From the start of the process to the painted main window; the floor is an empty Qt window. Off the screen, and on
/// the X server under a window manager, as a clerk's desktop has it.
const bench::Benchmark start("start", [](const bench::Site& site) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) throw Error("The start needs an X server: run it by ./bench");
    const QString program = install(site);
    std::vector<bench::OnPlatform> figures;
    for (const char* platform : {"offscreen", "xcb"})
        figures.push_back({platform, bench::race([&] { runUntilPainted(program, platform); },
                                                 [&] { runUntilPainted(built("empty-window"), platform); }, rounds)});
    return figures;
});

} // namespace
