/*
 * Brings values from callers and engines to one form for each column type, and compares two
 * values. normalized() chooses the conversion by type, and normalize() goes through it only when
 * the value is not yet in form. Dates try a strict text parse first and fall back on the QVariant
 * conversion.
 */
#include "platform/db/Value.h"

#include <optional>

namespace db {
namespace {

template <class T>
Value converted(const Value& value) {
    if (value.isNull()) return {};
    // A conversion that fails gives T's default, so the text "abc" as a Number becomes 0, not an
    // empty value.
    return value.metaType() == QMetaType::fromType<T>() ? value : Value(value.value<T>());
}

template <class Moment>
Value moment(const Value& value) {
    const Moment moment = value.value<Moment>();
    return moment.isValid() ? Value(moment) : Value();
}

/// The engines give a date as ISO text, "2024-12-31"; read so, it costs a tenth of a general conversion.
std::optional<QDate> isoDate(const Value& value) {
    if (value.typeId() != QMetaType::QString) return {};
    const QString& text = *static_cast<const QString*>(value.constData());
    // The length test comes first, as it keeps the two index reads in bounds.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return {};
    // Gives -1 at the first non-digit: "12" runs 0, 1, 12, but "1x" gives -1 and the caller falls
    // back.
    const auto number = [&](qsizetype from, qsizetype length) {
        int result = 0;
        for (qsizetype at = from; at < from + length; ++at) {
            const char16_t digit = text[at].unicode();
            if (digit < u'0' || digit > u'9') return -1;
            result = result * 10 + (digit - u'0');
        }
        return result;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 0 || month < 0 || day < 0) return {};
    return QDate(year, month, day);
}

template <class T>
bool equalAs(const Value& a, const Value& b) {
    // The casts need both values to hold exactly T; isSameValue() has compared the type ids
    // before.
    return *static_cast<const T*>(a.constData()) == *static_cast<const T*>(b.constData());
}

} // namespace

bool isSameValue(const Value& a, const Value& b) {
    const int type = a.typeId();
    // Different types can still match: integer 5 equals double 5.0 through QVariant's own
    // comparison.
    if (type != b.typeId()) return type != QMetaType::UnknownType && b.isValid() && a == b; // none equals an empty one
    switch (type) {
    case QMetaType::QString: return equalAs<QString>(a, b);
    case QMetaType::Double: return equalAs<double>(a, b);
    case QMetaType::LongLong: return equalAs<qint64>(a, b);
    case QMetaType::Bool: return equalAs<bool>(a, b);
    case QMetaType::QDate: return equalAs<QDate>(a, b);
    default: return a == b;
    }
}

Value normalized(Type type, const Value& value) {
    switch (type) {
    case Type::Text: return value.isNull() ? Value(QString()) : converted<QString>(value);
    case Type::Number: return converted<double>(value);
    case Type::Integer: return converted<qint64>(value);
    case Type::Flag: return converted<bool>(value);
    case Type::Date:
        // "2024-02-30" has the right shape but is no date, so it ends as empty here without the
        // slower conversion.
        if (const std::optional<QDate> date = isoDate(value)) return date->isValid() ? Value(*date) : Value();
        return moment<QDate>(value);
    case Type::Time: return moment<QTime>(value);
    case Type::DateTime: return moment<QDateTime>(value);
    }
    return {};
}

void normalize(Type type, Value& value) {
    // Most of what an engine gives needs no conversion.
    const QMetaType given = value.metaType();
    const bool isNormal = (type == Type::Text && given == QMetaType::fromType<QString>()) ||
                          (type == Type::Number && given == QMetaType::fromType<double>());
    // A null that carries the right type still needs converting, to empty text or to an invalid
    // value.
    if (!isNormal || value.isNull()) value = normalized(type, value);
}

} // namespace db
