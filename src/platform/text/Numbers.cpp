/*
 * Rounds, prints and parses numbers. The fixed and patterned forms round with roundHalfAway before
 * Qt prints them, so Qt's own rounding has no tie left to decide; the general form prints its 15
 * digits directly. Inside, numbers are written with a point, and the caller's mark is put in or
 * taken out at the edges.
 */
#include "platform/text/Numbers.h"

#include "platform/text/Error.h"

#include <charconv>
#include <cmath>

namespace text {
namespace {

constexpr int significantDigits = 15;

enum class Tie { Away, Even };

using Digits = char[32];

/// Gives the end of what it wrote.
char* writeSignificant(Digits& digits, double value) {
    return std::to_chars(digits, std::end(digits), value, std::chars_format::general, significantDigits).ptr;
}

// Goes through decimal text and back, which drops the binary noise: 2215.4999999999995 comes out
// as 2215.5, a tie that can be rounded.
double toSignificantDigits(double value) {
    Digits digits;
    std::from_chars(digits, writeSignificant(digits, value), value);
    return value;
}

double rounded(double value, int decimals, Tie tie) {
    const double scale = std::pow(10.0, decimals);
    // Negated so that a NaN is returned unchanged too. From 1e15 up, the scaled value has more
    // whole digits than the 15 that are kept, and rounding it would damage it.
    if (!(std::abs(value * scale) < 1e15)) return value;
    const double scaled = toSignificantDigits(value * scale);
    // Under the default rounding mode nearbyint sends a tie to the even neighbour: 2.5 becomes 2,
    // where round gives 3.
    const double whole = tie == Tie::Away ? std::round(scaled) : std::nearbyint(scaled);
    // A negative zero equals 0 as well, so -0.001 to two decimals loses its sign here.
    return whole == 0 ? 0 : whole / scale;
}

QString withMark(QString number, Mark mark) {
    if (mark == Mark::Point) return number;
    return number.replace('.', QChar(static_cast<char>(mark)));
}

QString grouped(QString digits) {
    // Goes from right to left, so that a blank does not shift the places still to come: "1234567"
    // becomes "1234 567" and then "1 234 567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ' ');
    return digits;
}

} // namespace

double roundHalfAway(double value, int decimals) {
    return rounded(value, decimals, Tie::Away);
}

double roundHalfEven(double value, int decimals) {
    return rounded(value, decimals, Tie::Even);
}

QString general(double value, Mark mark) {
    if (value == 0) return "0";
    // A whole number of up to 15 digits is written whole: the common case, and the quickest.
    if (constexpr double wholeDigits = 1e15; std::abs(value) < wholeDigits && std::trunc(value) == value)
        return QString::number(qint64(value));
    Digits digits;
    const QString number = QLatin1String(digits, writeSignificant(digits, value));
    const qsizetype exponent = number.indexOf('e');
    if (exponent < 0) return withMark(number, mark);
    // The trip through toInt drops the plus sign and leading zeros of the exponent: "1e-05" ends
    // as "1E-5".
    return withMark(number.left(exponent), mark) + 'E' + QString::number(number.mid(exponent + 1).toInt());
}

QString fixed(double value, int decimals, int width, Mark mark) {
    return withMark(QString::number(roundHalfAway(value, decimals), 'f', decimals), mark).rightJustified(width);
}

QString formatted(double value, const QString& pattern, Mark mark) {
    const auto isDigit = [](QChar c) { return c == '0' || c == '#'; };
    const qsizetype begin = std::find_if(pattern.begin(), pattern.end(), isDigit) - pattern.begin();
    const qsizetype end = pattern.rend() - std::find_if(pattern.rbegin(), pattern.rend(), isDigit);
    // Without a "0" or "#" in the pattern, `begin` is its length and `end` is 0.
    if (begin >= end) return general(value, mark);

    const QString digits = pattern.mid(begin, end - begin);
    const QString wholePattern = digits.section('.', 0, 0), fractionPattern = digits.section('.', 1);
    const int decimals = int(fractionPattern.size());
    value = roundHalfAway(value, decimals);

    const QString number = QString::number(std::abs(value), 'f', decimals);
    QString whole = number.section('.', 0, 0), fraction = number.section('.', 1);
    // Only zeros beyond the last "0" of the pattern may go: 1.5 under "0.00#" is first "1.500" and
    // then keeps two decimals. With no "0" there, lastIndexOf gives -1 and the whole fraction can
    // vanish, its mark with it.
    while (fraction.size() > fractionPattern.lastIndexOf('0') + 1 && fraction.endsWith('0'))
        fraction.chop(1);
    // A whole part of zero counts as no digits until the pattern's zeros restore it: 0.5 is "0,50"
    // under "0.00" but ",50" under "#.00".
    whole = (whole == "0" ? QString() : whole).rightJustified(wholePattern.count('0'), '0');
    if (wholePattern.contains(',')) whole = grouped(whole);
    if (!fraction.isEmpty()) fraction.prepend(static_cast<char>(mark));
    return (value < 0 ? "-" : "") + pattern.left(begin) + whole + fraction + pattern.mid(end);
}

std::optional<double> parseNumber(const QString& text, Mark mark) {
    QString number = text.trimmed();
    if (mark == Mark::Comma && number.contains('.')) return {};
    if (mark == Mark::Point && number.contains(',')) return {};
    bool ok = false;
    const double value = number.replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(value)) return {};
    return value;
}

std::optional<qint64> parseInteger(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) return {};
    return value;
}

double toNumber(const QString& text, Mark mark) {
    if (const auto value = parseNumber(text, mark)) return *value;
    throw Error("'" + text + "' není platné číslo");
}

qint64 toInteger(const QString& text) {
    if (const auto value = parseInteger(text)) return *value;
    throw Error("'" + text + "' není platné celé číslo");
}

} // namespace text
