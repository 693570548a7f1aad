#pragma once

#include <QStringList>

#include <functional>

#include <sys/types.h>

/// A process of its own, forked from the test. A connection does not survive a fork: have none open when making one.
class Child {
public:
    /// Sends one line to the test.
    using Report = std::function<void(const QString& line)>;

    /// The process ends when `work` does, or after a minute if it hangs.
    explicit Child(const std::function<void(const Report&)>& work);
    Child(const Child&) = delete;
    ~Child();

    void waitForLines(int count);
    void kill();
    /// Waits for the end. True when the work ran to its end without throwing.
    bool finish();
    QStringList lines() const;

private:
    bool receive();

    pid_t process_ = 0;
    int pipe_ = -1;
    QByteArray received_;
};
