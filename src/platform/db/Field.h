#pragma once

#include "platform/db/Sql.h"
#include "platform/db/Value.h"

#include <functional>

namespace db {

class Table;

/// One field of a table's current row. Windows and exports use this untyped face; rules use the typed fields below.
class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    Table& table() const { return *table_; }
    QString name() const { return QString::fromLatin1(name_); }
    Type type() const { return type_; }
    /// The most characters a text holds; 0 for no limit and for the other types.
    int size() const { return size_; }
    /// The title of its grid column; the name when it has none.
    QString title() const { return QString::fromUtf8(*title_ ? title_ : name_); }
    void setTitle(const char* title) { title_ = title; }
    /// A number's display pattern, such as "#,##0.00"; empty for the general form.
    QString pattern() const { return QString::fromUtf8(pattern_); }
    void setPattern(const char* pattern) { pattern_ = pattern; }
    bool isStored() const { return column_ >= 0; }

    Value value() const;
    /// What value() gives for that row, read in place; null for a computed field, the row id and an empty row.
    const Value* valueIn(const Row& row) const;
    bool isEmpty() const;
    /// The plain form, as an edit shows it: "1234,5", "31.12.2024", "Ano". An empty value gives "".
    QString asText() const;
    /// The same, with a number in its display pattern.
    QString displayText() const;

    // These need the row to be in edit.
    void setValue(Value value);
    void clear() { setValue({}); }
    /// Takes the form that asText() gives; throws when the text is no value of the field's type.
    void setText(const QString& text);

    // Pieces of SQL. On a field that is part of an index they use its key, as the index does: case is ignored, and
    // an empty value is the lowest date or 0.
    Sql key() const;
    Sql is(const Value& value) const;
    Sql atLeast(const Value& value) const;
    Sql atMost(const Value& value) const;
    Sql joins(const Field& other) const;
    /// For the SET of an UPDATE; keeps the field's keys in step.
    Sql becomes(const Value& value) const;

protected:
    Field(Table* table, const char* name, Type type, int size, const char* title, const char* pattern);
    Field(Table* table, const char* name, Type type, int size, const char* title, const char* pattern,
          std::function<Value()> compute);
    ~Field() = default;

    void makeRowId();
    void limitTo16Bits() { isSmall_ = true; }

private:
    friend class Table;
    friend class Sql;
    friend class Schema;

    Sql compared(const char* relation, const Value& value) const;

    Table* table_;
    const char* name_;
    const char* title_;
    const char* pattern_;
    Type type_;
    int size_;
    int column_ = -1;
    bool isSmall_ = false;
    std::function<Value()> compute_;
};

/// A field that reads as a T; an empty one as 0, false, "" or an invalid date.
template <class T>
class Readable : public Field {
public:
    T get() const { return value().template value<T>(); }
    operator T() const { return get(); }

    QString trimmed() const requires std::is_same_v<T, QString> { return get().trimmed(); }
    bool isBlank() const requires std::is_same_v<T, QString> { return trimmed().isEmpty(); }

protected:
    using Field::Field;
};

// Exact comparisons, case included.
inline bool operator==(const Readable<QString>& field, const QString& text) {
    return field.get() == text;
}
inline bool operator==(const Readable<QString>& field, const char* text) {
    return field.get() == text;
}
inline bool operator==(const Readable<QString>& a, const Readable<QString>& b) {
    return a.get() == b.get();
}

/// Text is never null and never trimmed, and is cut silently to the field's size.
class Text : public Readable<QString> {
public:
    static constexpr int unlimited = 0;

    Text(Table* table, const char* name, int size, const char* title = "")
        : Readable(table, name, Type::Text, size, title, "") {}

    void operator=(const QString& text) { setValue(text); }
    void operator=(const Text& other) { setValue(other.value()); }
};

template <class T, Type valueType>
class Stored : public Readable<T> {
public:
    Stored(Table* table, const char* name, const char* title = "", const char* pattern = "")
        : Readable<T>(table, name, valueType, 0, title, pattern) {}

    void operator=(const T& value) { this->setValue(value); }
    /// Copies the value, an empty one too.
    void operator=(const Stored& other) { this->setValue(other.value()); }
    void operator+=(T amount) requires std::is_arithmetic_v<T> { *this = this->get() + amount; }
    void operator-=(T amount) requires std::is_arithmetic_v<T> { *this = this->get() - amount; }
};

using Number = Stored<double, Type::Number>;
using Integer = Stored<qint64, Type::Integer>;
using Flag = Stored<bool, Type::Flag>;
using Date = Stored<QDate, Type::Date>;
using Time = Stored<QTime, Type::Time>;
using DateTime = Stored<QDateTime, Type::DateTime>;

/// An integer that refuses what 16 bits cannot hold.
class SmallInteger : public Integer {
public:
    SmallInteger(Table* table, const char* name, const char* title = "", const char* pattern = "")
        : Integer(table, name, title, pattern) {
        limitTo16Bits();
    }

    using Integer::operator=;
    void operator=(const SmallInteger& other) { setValue(other.value()); }
};

/// The row id under a name of its own; it has a value once the row is posted.
class AutoIncrement : public Readable<qint64> {
public:
    AutoIncrement(Table* table, const char* name, const char* title = "")
        : Readable(table, name, Type::Integer, 0, title, "") {
        makeRowId();
    }
};

/// A number computed from the current row whenever it is read.
class Calculated : public Readable<double> {
public:
    template <class Compute>
    Calculated(Table* table, const char* name, Compute compute, const char* title = "", const char* pattern = "")
        : Readable(table, name, Type::Number, 0, title, pattern, [compute]() mutable { return Value(compute()); }) {}
};

/// A text computed likewise; `size` tells how wide to show it.
class CalculatedText : public Readable<QString> {
public:
    template <class Compute>
    CalculatedText(Table* table, const char* name, int size, Compute compute, const char* title = "")
        : Readable(table, name, Type::Text, size, title, "", [compute]() mutable { return Value(compute()); }) {}
};

/// A field's value, or a plain value as it is.
template <class T>
Value valueOf(const T& source) {
    if constexpr (std::is_base_of_v<Field, T>)
        return source.value();
    else
        return Value(source);
}

} // namespace db
