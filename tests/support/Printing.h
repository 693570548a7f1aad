#pragma once

// How Qt's values appear in the message of a failed expectation.

#include <QDate>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QDate& date) {
    return out << date.toString(Qt::ISODate);
}
