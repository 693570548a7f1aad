#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace sys {

/// Lets one user run one copy of a program file. The claim is a socket with no file behind it, so it ends with the
/// process however that ends.
class SingleInstance {
public:
    /// When a copy is already running, this calls it: that copy's `onSecondStart` runs.
    SingleInstance(const QString& programFile, std::function<void()> onSecondStart);
    ~SingleInstance();

    bool isAnotherRunning() const { return isAnotherRunning_; }

private:
    std::unique_ptr<QLocalServer> server_;
    bool isAnotherRunning_ = false;
};

} // namespace sys
