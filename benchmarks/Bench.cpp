/*
 * Keeps the benchmarks by name and runs the chosen ones on both database engines. Benchmark
 * objects at file scope enter themselves in a map before `main` begins; `main` then sets up the
 * environment and the Qt application and measures name after name, printing a line for each
 * result. A benchmark usually gets its figures from `race`, which times two pieces of work in
 * alternating order and reduces the rounds to medians. An exception ends the whole run with exit
 * code 1, so the names after it are not measured.
 */
#include "Bench.h"

#include "support/QuietScreen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace bench {
namespace {

using Measure = std::function<std::vector<OnPlatform>(const Site&)>;
using Benchmarks = std::map<QString, Measure>;

// The map is made at the first call, so benchmarks in other source files can register whatever the
// order in which file-scope objects are constructed. Being sorted, it also gives the order of a
// run without names.
Benchmarks& benchmarks() {
    static Benchmarks all;
    return all;
}

void measure(const QString& name, const QString& folder) {
    const auto benchmark = benchmarks().find(name);
    if (benchmark == benchmarks().end()) throw Error("There is no benchmark named " + name);
    for (const auto& [engine, engineName] :
         {std::pair{db::Engine::SQLite, "sqlite"}, std::pair{db::Engine::PostgreSQL, "postgresql"}})
        for (const auto& [platform, figures] : benchmark->second({engine, folder})) {
            std::printf("%s %s ours=%.3f floor=%.3f ratio=%.2f lowest=%.2f highest=%.2f rounds=%d", qPrintable(name),
                        engineName, figures.ours, figures.floor, figures.ratio, figures.lowest, figures.highest,
                        figures.rounds);
            if (platform) std::printf(" platform=%s", platform);
            std::printf("\n");
            // Shows each result at once even through a pipe, and keeps it visible if a later
            // benchmark takes long.
            std::fflush(stdout);
        }
}

} // namespace

db::Settings Site::settings(const QString& alias) const {
    if (engine == db::Engine::SQLite) return {.engine = engine, .name = folder + '/' + alias + ".sqlite"};
    return {engine, "bench_" + alias.toLower(), "127.0.0.1", qEnvironmentVariableIntValue("PGPORT")};
}

db::Settings Site::keptDatabase(const QString& alias, const std::function<void(db::Database&)>& fill) const {
    // Creation is tried on every run, and `AlreadyExists` is the usual outcome after the first.
    // Then neither `fill` nor the VACUUM runs, so a changed `fill` has no effect until the kept
    // database is removed.
    try {
        db::createDatabase(settings(alias), fill);
        // A server in use gathers its statistics by itself.
        if (engine == db::Engine::PostgreSQL) PlainClient(settings(alias)).execute("VACUUM ANALYZE");
    } catch (const db::AlreadyExists&) {
    }
    return settings(alias);
}

Benchmark::Benchmark(const char* name, Figures (*measure)(const Site&)) {
    // Wrapped as one result with a null platform, for which `measure` prints no platform. A second
    // benchmark of the same name would replace the first.
    benchmarks()[name] = [measure](const Site& site) { return std::vector<OnPlatform>{{nullptr, measure(site)}}; };
}

Benchmark::Benchmark(const char* name, std::vector<OnPlatform> (*measure)(const Site&)) {
    benchmarks()[name] = measure;
}

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The factor must not be zero. Ours 10 and floor 5 have ratio 2; with factor 2 the floor becomes
// 10 and the ratio 1.
Figures Figures::withFloorTimes(double factor) const {
    return {ours, floor * factor, ratio / factor, lowest / factor, highest / factor, rounds};
}

namespace {

/// The rounds in which ours and the floor took turns.
class Rounds {
public:
    void add(double ours, double floor) {
        ours_.push_back(ours);
        floors_.push_back(floor);
        ratios_.push_back(ours / floor);
    }

    Figures figures() const {
        if (ratios_.empty()) throw Error("No round was measured");
        // Takes a copy, so sorting leaves the rounds in their order. An even count gives the mean
        // of the middle two: 1, 2, 4 and 9 give 3.
        const auto median = [](std::vector<double> values) {
            std::ranges::sort(values);
            const size_t middle = values.size() / 2;
            return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
        };
        const auto [lowest, highest] = std::ranges::minmax(ratios_);
        return {median(ours_), median(floors_), median(ratios_), lowest, highest, int(ratios_.size())};
    }

private:
    std::vector<double> ours_, floors_, ratios_;
};

} // namespace

Figures takeTurns(const std::function<double()>& ours, const std::function<double()>& floor, int rounds) {
    Rounds measured;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            // Kept in a variable because C++ does not fix the order in which arguments are
            // evaluated; two calls inside `add` could run either way round.
            const double oursTook = ours();
            measured.add(oursTook, floor());
        } else {
            const double floorTook = floor();
            measured.add(ours(), floorTook);
        }
    }
    return measured.figures();
}

Figures race(const std::function<void()>& ours, const std::function<void()>& floor, int rounds) {
    return takeTurns([&] { return milliseconds(ours); }, [&] { return milliseconds(floor); }, rounds);
}

} // namespace bench

/// brelinda-bench FOLDER [NAME...]
int main(int argc, char** argv) try {
    const QTemporaryDir home; // takes the files that the program writes to the Documents folder
    // The environment must be set before the QApplication is made, since Qt reads the platform
    // plugin's name while it starts.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(logUnlessAboutTheScreen);
    const QApplication application(argc, argv);
    const QString folder = QApplication::arguments().value(1, ".");
    // What is measured may write to the Documents folder, and that must not be the developer's.
    qputenv("HOME", QDir(folder).absolutePath().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    QStringList names = QApplication::arguments().mid(2);
    if (names.isEmpty())
        for (const auto& [name, measure] : bench::benchmarks())
            names << name;
    for (const QString& name : names)
        bench::measure(name, folder);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
