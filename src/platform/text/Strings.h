#pragma once

#include <QByteArray>
#include <QString>

namespace text {

inline bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

/// 42 to a width of 6 is "000042". A longer number is not cut.
inline QString zeroPadded(qint64 number, int width) {
    return QString::number(number).rightJustified(width, '0');
}

/// Upper-cases the letters a to z and leaves the accented ones alone.
QString upperAscii(QString text);
/// Without the characters of codes 0 to 32 at either end: blanks, and control characters too.
QString trimmedOfControls(const QString& text);

/// The code page of every text file; what it lacks becomes "?".
QByteArray toWindows1250(QStringView text);
inline QByteArray toWindows1250(const QString& text) {
    return toWindows1250(QStringView(text));
}
QString fromWindows1250(const QByteArray& bytes);

/// The DOS code page of Czech programs.
QString fromCodePage852(const QByteArray& bytes);

/// Keys compared character by character follow the Czech alphabet and ignore case: "č", "ch", "ř", "š" and "ž" are
/// letters of their own, and the other accents only decide between words that are otherwise equal.
/// Databases store these keys, so their form must not change.
QString czechSortKey(const QString& text);

} // namespace text
