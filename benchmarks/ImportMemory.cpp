#include "Bench.h"

#include "core/setup/NewDatabase.h"
#include "core/users/Login.h"
#include "exchange/Imports.h"
#include "platform/system/Machine.h"
#include "platform/text/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace bench {
namespace {

const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                        "<DOKLAD TYP=\"Sor\"  VERZE=\"1.00\" >\r\n<POLOZKY>\r\n";
const QByteArray tail = "</POLOZKY>\r\n</DOKLAD>";
// One card again and again: the first is written, and each after it is read and passed over, so that what grows is
// what the reading holds.
const QByteArray card = "<KARTA KAV=\"000001\" NAC=\"Bednění rámové 2,4 m\" MJE=\"ks\" DAN=\"21\" PC1=\"125,5\" "
                        "PC2=\"110\" SKL=\"Ano\" />\r\n";

/// Writes the file in pieces, so that the bench itself does not hold it.
QString write(const Site& site, const QString& name, qint64 cards, qint64 commentBytes = 0, qint64 cutShort = 0) {
    const QString path = site.folder + "/import-memory-" + name + ".xml";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Error("Cannot write " + path);
    file.write(head);
    if (commentBytes > 0) {
        const QByteArray line = "Komentář, který žádný doklad nečte; řádek za řádkem. \r\n";
        file.write("<!--");
        for (qint64 written = 0; written < commentBytes; written += line.size())
            file.write(line);
        file.write("-->\r\n");
    }
    QByteArray block;
    for (int at = 0; at < 1000; ++at)
        block += card;
    for (qint64 written = 0; written < cards; written += 1000)
        file.write(cards - written >= 1000 ? block : card.repeated(int(cards - written)));
    file.write(tail);
    if (cutShort > 0) file.resize(file.size() - cutShort);
    return path;
}

/// The peak resident megabytes of a process that imports the file, which must end so.
double peakOfImport(const Site& site, const db::Settings& settings, const QString& path, ImportEnd end) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/import-file",
                  {site.engine == db::Engine::SQLite ? "sqlite" : "postgresql", settings.name, settings.host,
                   QString::number(settings.port), path});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error("The import of " + path + " did not end");
    const QList<QByteArray> figures = process.readAllStandardOutput().simplified().split(' ');
    if (figures.size() != 2 || figures[0].toInt() != int(end))
        throw Error("The import of " + path + " ended otherwise");
    return figures[1].toDouble();
}

/// The peak memory of importing a file of 1,000,000 elements, the same cut short, and a file with a comment of 100
/// MB, each in a process of its own; ours is the highest of the three. Floor: a file of 1,000 elements.
const Benchmark importMemory("import-memory", [](const Site& site) {
    const db::Settings settings = site.keptDatabase("import-memory", [](db::Database& made) {
        fillNewDatabase(made, {.alias = made.settings().shop,
                               .firm = "Nové bednění a.s.",
                               .administrator = loginNameOf(sys::GetWinUserName())});
    });
    const double small = peakOfImport(site, settings, write(site, "small", 1000), ImportEnd::ReadToEnd);
    const std::pair<QString, ImportEnd> files[] = {
        {write(site, "large", 1'000'000), ImportEnd::ReadToEnd},
        {write(site, "cut", 1'000'000, 0, 20), ImportEnd::Damaged},
        {write(site, "comment", 1000, 100'000'000), ImportEnd::ReadToEnd},
    };
    std::vector<double> ratios;
    double highest = 0;
    for (const auto& [path, end] : files) {
        const double peak = peakOfImport(site, settings, path, end);
        QFile::remove(path);
        highest = std::max(highest, peak);
        ratios.push_back(peak / small);
    }
    const auto [lowest, most] = std::minmax_element(ratios.begin(), ratios.end());
    return Figures{.ours = highest, .floor = small, .lowest = *lowest, .highest = *most, .rounds = 1};
});

} // namespace
} // namespace bench
