#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace text {

// An empty date or time gives an empty text.
QString date(QDate date);              ///< "31.12.2024"
QString time(QTime time);              ///< "08:05:00"
QString dateTime(const QDateTime& at); ///< both; midnight shows the date alone

/// Day, month and year with "." between them. A year of two digits lies in 1950 to 2049.
std::optional<QDate> parseDate(const QString& text);
/// Hours and minutes, perhaps seconds, with ":" between them.
std::optional<QTime> parseTime(const QString& text);

// The same, but other text throws an Error that names it.
QDate toDate(const QString& text);
QTime toTime(const QString& text);

} // namespace text
