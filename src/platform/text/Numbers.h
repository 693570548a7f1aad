#pragma once

#include <QString>

#include <optional>

namespace text {

/// The character between the whole part of a number and its fraction.
enum class Mark : char { Comma = ',', Point = '.' };

// Rounding looks at the first 15 significant digits, so it sees the decimal tie in 105.5 / 100 * 21 = 22.155.
double roundHalfAway(double value, int decimals = 0);
double roundHalfEven(double value, int decimals = 0);

/// The shortest form with at most 15 significant digits: "12", "0,5", "1E20".
QString general(double value, Mark mark = Mark::Comma);

/// Exactly `decimals` decimals, halves away from zero, never "-0,00"; padded on the left to `width`.
/// "%10.2f" is `fixed(value, 2, 10)`.
QString fixed(double value, int decimals, int width = 0, Mark mark = Mark::Comma);

/// By a display pattern such as "#,##0.00" or "0.##": "0" is a digit that is always shown, "#" one that is shown
/// when needed, and "," groups thousands with a blank. Text before and after the digits is kept.
QString formatted(double value, const QString& pattern, Mark mark = Mark::Comma);

// Blanks around the number are ignored. Anything else that is not part of it makes the text no number.
std::optional<double> parseNumber(const QString& text, Mark mark = Mark::Comma);
std::optional<qint64> parseInteger(const QString& text);

// The same, but text that is no number throws an Error that names it.
double toNumber(const QString& text, Mark mark = Mark::Comma);
qint64 toInteger(const QString& text);

} // namespace text
