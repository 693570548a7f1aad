#pragma once

#include "platform/system/Replaceable.h"

#include <QDateTime>

namespace sys {

/// Stands in for the computer's clock.
class Clock : public Replaceable<Clock> {
public:
    virtual QDateTime now() const = 0;
};

inline QDateTime now() {
    return Clock::current() ? Clock::current()->now() : QDateTime::currentDateTime();
}

inline QDate today() {
    return now().date();
}

} // namespace sys
