#pragma once

#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "support/Printing.h"

#include <QStringList>

/// Collects messages and questions instead of showing them.
struct RecordedMessages : sys::Messenger {
    QStringList shown;
    bool answer = false;

    /// What was shown since the last call.
    QStringList take() { return std::exchange(shown, {}); }

    void show(const QString& message) override { shown << message; }
    bool ask(const QString& question) override {
        shown << question;
        return answer;
    }
};

/// A clock that stands still.
struct StoppedClock : sys::Clock {
    QDateTime time{QDate(2024, 3, 15), QTime(10, 30, 45)};

    QDateTime now() const override { return time; }
};
