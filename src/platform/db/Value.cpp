#include "platform/db/Value.h"

namespace db {
namespace {

template <class T>
Value converted(const Value& value) {
    if (value.isNull()) return {};
    return value.metaType() == QMetaType::fromType<T>() ? value : Value(value.value<T>());
}

template <class Moment>
Value moment(const Value& value) {
    const Moment moment = value.value<Moment>();
    return moment.isValid() ? Value(moment) : Value();
}

} // namespace

Value normalized(Type type, const Value& value) {
    switch (type) {
    case Type::Text: return value.isNull() ? Value(QString()) : converted<QString>(value);
    case Type::Number: return converted<double>(value);
    case Type::Integer: return converted<qint64>(value);
    case Type::Flag: return converted<bool>(value);
    case Type::Date: return moment<QDate>(value);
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
    if (!isNormal || value.isNull()) value = normalized(type, value);
}

} // namespace db
