#pragma once

#include "PlainClient.h"
#include "platform/db/Database.h"

#include <functional>
#include <vector>

namespace bench {

/// Milliseconds, unless the benchmark says otherwise. Over several rounds each figure is a median, and the ratio is
/// the median of the rounds' ratios, not the ratio of the medians.
struct Figures {
    double ours;
    double floor;
    double ratio = ours / floor;
    double lowest = ratio; ///< of the rounds' ratios
    double highest = ratio;
    int rounds = 1;

    /// The same as if the floor had taken `factor` times as long.
    Figures withFloorTimes(double factor) const;
};

/// Where a benchmark runs.
struct Site {
    db::Engine engine;
    QString folder; ///< kept between runs

    /// The database that a program in `folder` reaches under this alias, with the server name "bench".
    db::Settings settings(const QString& alias) const;
    /// The same, made by `fill` if no earlier run has left it.
    db::Settings keptDatabase(const QString& alias, const std::function<void(db::Database&)>& fill) const;
};

/// The figures of a name that measures on more than one platform of Qt, each with its platform.
struct OnPlatform {
    const char* platform;
    Figures figures;
};

/// Defining one at file scope adds a name to ./bench.
struct Benchmark {
    Benchmark(const char* name, Figures (*measure)(const Site&));
    Benchmark(const char* name, std::vector<OnPlatform> (*measure)(const Site&));
};

double milliseconds(const std::function<void()>& work);

/// The rounds that a benchmark takes unless it says otherwise: enough that a busy machine moves the median little.
constexpr int usualRounds = 15;

/// Ours and the floor take turns, round by round, so that a busy machine slows both alike; which of them goes first
/// alternates.
Figures race(const std::function<void()>& ours, const std::function<void()>& floor, int rounds = usualRounds);
/// The same for work that times itself: each function gives its milliseconds.
Figures takeTurns(const std::function<double()>& ours, const std::function<double()>& floor, int rounds);

} // namespace bench
