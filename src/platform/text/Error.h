#pragma once

#include <QString>

#include <stdexcept>

/// A failure whose message is written for the user, in Czech.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

inline QString messageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}
