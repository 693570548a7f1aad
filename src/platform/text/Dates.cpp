/*
 * Turns dates and times into text and back. Both parsers split their text with numbersOf and leave
 * the ranges to QDate and QTime, so "31.2.2024" fails there; toDate and toTime wrap the parsers
 * and throw where those return nothing.
 */
#include "platform/text/Dates.h"

#include "platform/text/Error.h"

namespace text {
namespace {

/// The numbers between the separators; none when anything but digits stands there.
QList<int> numbersOf(const QString& text, QChar separator) {
    QList<int> numbers;
    for (const QString& part : text.split(separator)) {
        const QString digits = part.trimmed();
        const bool allDigits = std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; });
        // The limit of four digits also keeps toInt from overflowing. One bad part empties the
        // whole list, which the parsers then reject by its size.
        if (digits.isEmpty() || digits.size() > 4 || !allDigits) return {};
        numbers << digits.toInt();
    }
    return numbers;
}

/// Over the zeros that stand before `end`. Grids and exports show dates by the thousand, and printf is slow.
void writeDigits(QString& text, qsizetype end, int number) {
    // Fills from the last digit leftwards, so day 5 with `end` 2 turns "00" into "05".
    for (; number > 0; number /= 10)
        text[--end] = QChar('0' + number % 10);
}

} // namespace

QString date(QDate date) {
    if (!date.isValid()) return {};
    int year, month, day;
    date.getDate(&year, &month, &day);
    QString text = QStringLiteral("00.00.0000");
    writeDigits(text, 2, day);
    writeDigits(text, 5, month);
    writeDigits(text, 10, year);
    return text;
}

QString time(QTime time) {
    return time.toString(Qt::ISODate);
}

QString dateTime(const QDateTime& at) {
    if (!at.isValid() || at.time() == QTime(0, 0)) return date(at.date());
    return date(at.date()) + ' ' + time(at.time());
}

std::optional<QDate> parseDate(const QString& text) {
    const QList<int> parts = numbersOf(text, '.');
    if (parts.size() != 3) return {};
    int year = parts[2];
    // The length as typed decides, not the value: "1.1.24" is 2024 and "1.1.50" is 1950, while
    // "1.1.0024" stays in the year 24.
    if (text.section('.', 2).trimmed().size() <= 2) year += year < 50 ? 2000 : 1900;
    const QDate date(year, parts[1], parts[0]);
    if (!date.isValid()) return {};
    return date;
}

std::optional<QTime> parseTime(const QString& text) {
    const QList<int> parts = numbersOf(text, ':');
    if (parts.size() != 2 && parts.size() != 3) return {};
    // Seconds that were left out come from value(2) as 0.
    const QTime time(parts[0], parts[1], parts.value(2));
    if (!time.isValid()) return {};
    return time;
}

QDate toDate(const QString& text) {
    if (const auto date = parseDate(text)) return *date;
    throw Error("'" + text + "' není platné datum");
}

QTime toTime(const QString& text) {
    if (const auto time = parseTime(text)) return *time;
    throw Error("'" + text + "' není platný čas");
}

} // namespace text
