/*
 * Gives a table's columns typed and text access and turns them into pieces of SQL. A field
 * registers itself with its table, and reading goes through the table's visible row, so the same
 * field can show a stored row, the edit buffer or a row being peeked at. Text is parsed on its way
 * to setValue(), which fits and checks the value before the table takes it.
 */
#include "platform/db/Field.h"

#include "platform/db/Table.h"
#include "platform/db/engine/Cursor.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <cmath>

namespace db {
namespace {

constexpr auto yes = "Ano", no = "Ne";

bool toFlag(const QString& text) {
    // Any beginning of the word will do, in either case: "a" and "AN" give true, "n" false. Blank
    // text would match "Ano", but setText() clears the field before it gets here.
    const QString word = text.trimmed();
    if (QString(yes).startsWith(word, Qt::CaseInsensitive)) return true;
    if (QString(no).startsWith(word, Qt::CaseInsensitive)) return false;
    throw Error("'" + text + "' není Ano ani Ne");
}

QDateTime toDateTime(const QString& text) {
    // "1.2.2024   8:30" is reduced to single spaces and cut at the first one. Without a second
    // part the time is midnight.
    const QString both = text.simplified(), time = both.section(' ', 1);
    return {text::toDate(both.section(' ', 0, 0)), time.isEmpty() ? QTime(0, 0) : text::toTime(time)};
}

} // namespace

Field::Field(Table* table, const char* name, Type type, int size, const char* title, const char* pattern)
    : Field(table, name, type, size, title, pattern, nullptr) {
    // The order of declaration is the position in Row::values. A computed field skips this line
    // and keeps -1, which makes isStored() false.
    column_ = table->columns_++;
}

Field::Field(Table* table, const char* name, Type type, int size, const char* title, const char* pattern,
             std::function<Value()> compute)
    : table_(table), name_(name), title_(title), pattern_(pattern), type_(type), size_(size),
      compute_(std::move(compute)) {
    table->fields_.push_back(this);
}

void Field::makeRowId() {
    // Gives back the number that the constructor has just taken: after columns 0 and 1 it took 2,
    // and the next field gets 2 again. So it must run before another field is declared.
    --table_->columns_;
    column_ = rowIdColumn;
}

Value Field::value() const {
    const Row& row = table_->visibleRow();
    // Tested before compute_, so that a calculation never runs without a row.
    if (row.values.isEmpty()) return normalized(type_, {});
    if (compute_) return normalized(type_, compute_());
    if (column_ == rowIdColumn) return row.id ? Value(row.id) : Value();
    return row.values[column_];
}

const Value* Field::valueIn(const Row& row) const {
    return isStored() && column_ != rowIdColumn && !row.values.isEmpty() ? &row.values[column_] : nullptr;
}

bool Field::isEmpty() const {
    return type_ == Type::Text ? value().toString().isEmpty() : value().isNull();
}

QString Field::asText() const {
    const Value value = this->value();
    if (value.isNull()) return {};
    switch (type_) {
    case Type::Text:
    case Type::Integer: return value.toString();
    case Type::Number: return text::general(value.toDouble());
    case Type::Flag: return value.toBool() ? yes : no;
    case Type::Date: return text::date(value.toDate());
    case Type::Time: return text::time(value.toTime());
    case Type::DateTime: return text::dateTime(value.toDateTime());
    }
    return {};
}

QString Field::displayText() const {
    const bool isNumeric = type_ == Type::Number || type_ == Type::Integer;
    if (!isNumeric || !*pattern_) return asText();
    const Value value = this->value();
    return value.isNull() ? QString() : text::formatted(value.toDouble(), pattern());
}

void Field::setValue(Value value) {
    if (!isStored() || column_ == rowIdColumn) throw std::logic_error(std::string(name_) + " cannot be set");
    // fit() goes first, so that the range is checked on the value that will be stored. Null
    // passes, as it converts to 0; a number refuses NaN and infinity, and a 16-bit integer refuses
    // 32768.
    fit(type_, size_, value);
    const bool isTooLarge = type_ == Type::Number ? !std::isfinite(value.typeId() == QMetaType::Double
                                                                       ? *static_cast<const double*>(value.constData())
                                                                       : value.toDouble())
                                                  : isSmall_ && !std::in_range<qint16>(value.toLongLong());
    if (isTooLarge) throw Error("Hodnota je mimo rozsah pole " + title());
    table_->assign(column_, std::move(value));
}

void Field::setText(const QString& text) {
    // Blank text empties every type but Text, where spaces are a value of their own.
    if (type_ != Type::Text && text::isBlank(text)) return clear();
    switch (type_) {
    case Type::Text: return setValue(text);
    case Type::Number: return setValue(text::toNumber(text));
    case Type::Integer: return setValue(text::toInteger(text));
    case Type::Flag: return setValue(toFlag(text));
    case Type::Date: return setValue(text::toDate(text));
    case Type::Time: return setValue(text::toTime(text));
    case Type::DateTime: return setValue(toDateTime(text));
    }
}

Sql Field::key() const {
    const Schema& schema = table_->cursor().store().schema;
    const Key* key = schema.keyFor(column_);
    return key ? Sql().append(quoted(schema.name) + '.' + quoted(schema.nameOf(*key))) : Sql() << *this;
}

Sql Field::compared(const char* relation, const Value& value) const {
    const Schema& schema = table_->cursor().store().schema;
    const Key* key = schema.keyFor(column_);
    // Both sides must have one form: a key column is compared with a key made from the value, a
    // plain column with the fitted value.
    return this->key().append(relation).bind(key ? schema.keyOf(*key, value) : fitted(type_, size_, value));
}

Sql Field::is(const Value& value) const {
    return compared("=", value);
}

Sql Field::atLeast(const Value& value) const {
    return compared(">=", value);
}

Sql Field::atMost(const Value& value) const {
    return compared("<=", value);
}

/// Keys can be compared only with keys of their own kind.
Sql Field::joins(const Field& other) const {
    const Key* ours = table_->cursor().store().schema.keyFor(column_);
    const Key* theirs = other.table_->cursor().store().schema.keyFor(other.column_);
    // When just one field has a key, or the kinds differ, both sides fall back to their plain
    // columns.
    if (ours && theirs && ours->isCzech == theirs->isCzech) return key() << "=" << other.key();
    return Sql() << *this << "=" << other;
}

Sql Field::becomes(const Value& value) const {
    const Schema& schema = table_->cursor().store().schema;
    Sql sql;
    sql.append(quoted(name()) + " =").bind(fitted(type_, size_, value));
    // A column can belong to several keys. Each is set in the same UPDATE, or searches through
    // key() would go on finding the old value.
    for (const Key& key : schema.keys)
        if (key.column == column_) sql.append(", " + quoted(schema.nameOf(key)) + " =").bind(schema.keyOf(key, value));
    return sql;
}

} // namespace db
