#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace sys {

/// Lets one user run one copy of a program file. The claim is a socket with no file behind it, so it ends with the
/// process however that ends.
class SingleInstance {
public:
    using Listener = std::function<void(const QStringList& parameters)>;

    /// Claims the program file, unless a copy is already running. That needs no application yet.
    explicit SingleInstance(const QString& programFile);
    ~SingleInstance();

    bool isAnotherRunning() const { return isAnotherRunning_; }

    /// When a copy is already running, calls it: that copy's listener gets the parameters, at most 10 of them, each
    /// cut to 300 characters.
    void handOver(const QStringList& parameters) const;
    /// For the copy that holds the claim, once the application exists: from now on the listener gets the parameters
    /// of every second start, also of one that came since the claim.
    void listen(Listener onSecondStart);

private:
    struct Caller;

    void accept();
    void hear(Caller& caller);

    int socket_ = -1;
    std::unique_ptr<QSocketNotifier> calls_;
    std::vector<std::unique_ptr<Caller>> callers_;
    QByteArray name_;
    Listener onSecondStart_;
    bool isAnotherRunning_ = false;
};

} // namespace sys
