#pragma once

#include <QDateTime>
#include <QList>
#include <QVariant>

namespace db {

enum class Type { Text, Number, Integer, Flag, Date, Time, DateTime };

/// A QString, double, qint64, bool, QDate, QTime or QDateTime. Empty text is a text; any other empty value is invalid.
using Value = QVariant;
using Values = QList<Value>;

/// A row as it was read. Cheap to copy.
struct Row {
    qint64 id = 0; ///< never reused; 0 for a row that is not stored
    Values values;
};
using Rows = QList<Row>;

enum class Direction { Forward, Backward };

/// The same as a == b. Two values of one column mostly have one type, and are then compared in place.
bool isSameValue(const Value& a, const Value& b);

/// Converts what a caller or an engine gives to the one form that values of the type have.
Value normalized(Type type, const Value& value);
void normalize(Type type, Value& value);

/// One row of the result of a query. Null reads as 0, false, empty text or an empty date.
class Record {
public:
    explicit Record(Values values) : values_(std::move(values)) {}

    QString text(int column) const { return values_[column].toString(); }
    double number(int column) const { return values_[column].toDouble(); }
    qint64 integer(int column) const { return values_[column].toLongLong(); }
    bool flag(int column) const { return values_[column].toBool(); }
    QDate date(int column) const { return normalized(Type::Date, values_[column]).toDate(); }
    bool isNull(int column) const { return values_[column].isNull(); }

private:
    Values values_;
};

} // namespace db
