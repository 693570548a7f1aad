/*
 * Prepares a copy of the program with its own database and home folder, runs it as a child process
 * and sends it keys through xdotool. Keys go to whatever window has the keyboard, not to the
 * process, so callers use await() between steps that change the window.
 */
#include "Workstation.h"

#include "core/Configuration.h"
#include "platform/files/Files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <csignal>

namespace {

constexpr int patienceMs = 30'000;

/// The programs are built beside the tests.
QString built(const QString& program) {
    return QCoreApplication::applicationDirPath() + '/' + program;
}

/// Of the window that has the keyboard. The window manager's "active window" would not do: it goes on naming a closed
/// window, whose number the next program gives to one that is not shown yet.
QString activeTitle() {
    QProcess xdotool;
    xdotool.start("xdotool", {"getwindowfocus", "getwindowname"});
    xdotool.waitForFinished(patienceMs);
    // If xdotool fails, the title is empty and await() asks again until its time is up.
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

} // namespace

Workstation::Workstation(db::Engine engine) : scratch_(engine) {
    if (engine == db::Engine::PostgreSQL)
        files::replaceText(configurationFile(scratch_.folder()),
                           QString("[Kvelmira]\nProtocol=TCPIP\nPort=%1\nServerName=%2\nZakladniCenySDPH=Ne")
                               .arg(settings().port)
                               .arg(scratch_.serverName()));
    run(built("brelinda-setup"), {scratch_.folder(), "--firm", "Lešení Příbram s.r.o."});
    program_.setProgram(scratch_.folder() + "/brelinda");
    if (!QFile::copy(built("brelinda"), program_.program())) throw Error("The program has not been built");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // documentsFolder() lies in this home, so what the program saves there stays out of the user's
    // own folder.
    environment.insert("HOME", home_.path());
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
}

Workstation::~Workstation() {
    kill();
}

void Workstation::start() {
    program_.start();
}

int Workstation::startAgain() const {
    QProcess second;
    second.setProcessEnvironment(program_.processEnvironment());
    second.start(program_.program(), {"parametr"});
    if (!second.waitForFinished(patienceMs)) throw Error("The second start keeps running");
    return second.exitCode();
}

void Workstation::kill() {
    program_.kill();
    // The wait lets start() be called straight afterwards, as a QProcess does not start again
    // while its process still runs.
    program_.waitForFinished();
}

// Keys sent to the stopped program queue up, and it gets them in one run after SIGCONT.
void Workstation::whileBusy(const std::function<void()>& steps) {
    ::kill(pid_t(program_.processId()), SIGSTOP);
    steps();
    ::kill(pid_t(program_.processId()), SIGCONT);
}

int Workstation::finish() {
    program_.waitForFinished(patienceMs);
    // waitForFinished() also returns false for a program that has already ended, so the state
    // decides.
    if (program_.state() != QProcess::NotRunning) throw Error("The program still shows \"" + activeTitle() + '"');
    if (program_.exitStatus() != QProcess::NormalExit) throw Error("The program has crashed");
    return program_.exitCode();
}

void Workstation::press(const QString& keys) {
    run("xdotool", QStringList{"key"} + keys.split(' '));
}

void Workstation::type(const QString& text) {
    // Without the dashes a text that begins with a minus would be read as an option.
    run("xdotool", {"type", "--", QString(text).replace('\n', '\r')});
}

void Workstation::await(const QString& title) {
    for (const QDeadlineTimer deadline(patienceMs); !activeTitle().startsWith(title);)
        if (deadline.hasExpired()) throw Error("Expected \"" + title + "\", but \"" + activeTitle() + "\" is active");
}

QString Workstation::run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // Four times 30 s gives a tool two minutes, and xdotool needs longer the more text it types. A
    // tool that cannot be started fails here too.
    if (!process.waitForFinished(4 * patienceMs) || process.exitCode() != 0)
        throw Error(tool + " failed: " + QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}
