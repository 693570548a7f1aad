/*
 * Sets up a throwaway PostgreSQL cluster in a temporary folder and runs it on a random local port.
 * The constructor creates the cluster, starts it, and then points PGPORT and PGUSER at it; the
 * destructor stops it and puts the former values back. Every command goes through run(), which
 * turns a failure into an Error carrying the command's output. The port is chosen once, so stop()
 * followed by start() brings the server back where its clients expect it.
 */
#include "support/PrivateServer.h"

#include "platform/text/Error.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

#include <pwd.h>
#include <unistd.h>

namespace {

QString serverPrograms() {
    QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The versions are compared as numbers, since as text "9" would come after "16" and pass for
    // the newest.
    std::sort(versions.begin(), versions.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    if (versions.isEmpty()) throw Error("PostgreSQL is not installed");
    return "/usr/lib/postgresql/" + versions.last() + "/bin/";
}

} // namespace

PrivateServer::PrivateServer(const QStringList& options)
    : data_(folder_.filePath("data")), options_(options), previousPort_(qgetenv("PGPORT")),
      previousUser_(qgetenv("PGUSER")) {
    // PostgreSQL refuses to run as root.
    if (geteuid() == 0) {
        // initdb will run as postgres too, and has to create the data folder inside this one, so
        // the folder must belong to that user.
        const passwd* const server = getpwnam("postgres");
        if (!server || chown(QFile::encodeName(folder_.path()).constData(), server->pw_uid, server->pw_gid) != 0)
            throw Error("The server's folder cannot be given to the user postgres");
    }
    run("initdb", {"-D", data_, "-U", "brelinda", "-A", "trust", "-E", "UTF8", "--locale=C", "--no-sync"});
    for (int attempt = 1;; ++attempt) { // the port may be taken
        // The upper bound is exclusive, so the port lies between 30000 and 39999.
        port_ = 30000 + int(QRandomGenerator::global()->bounded(10000));
        try {
            start();
            break;
        } catch (const Error&) {
            // The fifth failure is passed on, so a server that cannot start for another reason
            // does not loop for ever.
            if (attempt == 5) throw;
        }
    }
    // The environment changes only after a successful start. A constructor that throws has no
    // destructor call to restore it.
    qputenv("PGPORT", QByteArray::number(port_));
    qputenv("PGUSER", "brelinda");
}

PrivateServer::~PrivateServer() {
    try {
        // pg_ctl fails when the test has already stopped the server. That error is swallowed, as
        // an exception must not leave a destructor.
        run("pg_ctl", {"-D", data_, "-m", "immediate", "-w", "-s", "stop"});
    } catch (const Error&) {
    }
    qputenv("PGPORT", previousPort_);
    qputenv("PGUSER", previousUser_);
}

void PrivateServer::stop() {
    run("pg_ctl", {"-D", data_, "-m", "fast", "-w", "-s", "stop"});
}

void PrivateServer::start() {
    const QString options = "-p " + QString::number(port_) +
                            " -c listen_addresses=127.0.0.1 -c unix_socket_directories='' " + options_.join(' ');
    // The server's own options travel as the single argument after -o, which pg_ctl splits and
    // hands on.
    run("pg_ctl", {"-D", data_, "-l", folder_.filePath("server.log"), "-w", "-s", "start", "-o", options});
}

void PrivateServer::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder_.path());
    if (geteuid() == 0)
        process.start("runuser", QStringList{"-u", "postgres", "--", serverPrograms() + program} + arguments);
    else
        process.start(serverPrograms() + program, arguments);
    // A program that cannot be started also makes waitForFinished() answer false, so it is
    // reported here as well.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        throw Error(program + ": " + QString::fromLocal8Bit(process.readAll()));
}
