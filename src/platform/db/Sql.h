#pragma once

#include "platform/db/Value.h"

namespace db {

class Field;
class Table;

/// A statement, or a piece of one, for sums and joins that a cursor would need a loop of searches for:
///
///     db::Sql("SELECT SUM(") << moves.ZAP_KUS << ") FROM" << moves << "WHERE" << moves.ZAP_KAV.is(card)
///
/// Only string literals become SQL. Tables and fields become quoted names, and everything else is a bound value.
class Sql {
public:
    Sql() = default;
    template <std::size_t size>
    explicit Sql(const char (&words)[size]) {
        *this << words;
    }

    template <std::size_t size>
    Sql& operator<<(const char (&words)[size]) {
        return append(QString::fromUtf8(words, size - 1));
    }
    Sql& operator<<(const Table& table);
    Sql& operator<<(const Field& field);
    Sql& operator<<(const Sql& piece);
    Sql& operator<<(const QString& value) { return bind(value); }
    Sql& operator<<(double value) { return bind(value); }
    Sql& operator<<(qint64 value) { return bind(value); }
    Sql& operator<<(int value) { return bind(qint64(value)); }
    Sql& operator<<(QDate value) { return bind(value); }
    Sql& bind(const Value& value);

    const QString& text() const { return text_; }
    const Values& values() const { return values_; }

private:
    friend class Field;
    friend class Table;
    Sql& append(const QString& words);

    QString text_;
    Values values_;
};

/// The pieces with commas between them.
template <class First, class... Rest>
Sql list(const First& first, const Rest&... rest) {
    Sql sql;
    sql << first;
    ((sql << "," << rest), ...);
    return sql;
}

} // namespace db
