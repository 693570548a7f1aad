/*
 * Turns a table's declaration into columns, comparison keys and orders, and turns values into the
 * forms in which they are stored and compared. The Schema constructor gathers the keys that the
 * orders use; keyOf() then computes a key from a field's value, and Order::compare() ranks lists
 * of such keys part by part. Text is fitted to its column before its key is taken, so the key
 * belongs to the text as stored. Searches pass through the same keyOf(), so what they look for has
 * the form of the rows' keys.
 */
#include "platform/db/engine/Schema.h"

#include "platform/db/Table.h"
#include "platform/text/Strings.h"

#include <algorithm>

namespace db {
namespace {

constexpr qint64 millisecondsPerDay = 24 * 60 * 60 * 1000;
// The tie-breaker: ascending by row id, so that rows with equal keys still have one definite
// sequence.
constexpr OrderPart byRowId{{rowIdColumn, false}, false};

// QDate gives the lowest qint64 as the Julian day of an invalid date, which would overflow once
// multiplied into milliseconds. Day 0 stands for it instead.
qint64 dayNumber(QDate date) {
    return date.isValid() ? date.toJulianDay() : 0;
}

// Compares rather than subtracts, as a difference could overflow or lose its fraction on the way
// to int: 2.5 against 2.2 gives 1 - 0 = 1.
template <class T>
int sign(T a, T b) {
    return (a > b) - (a < b);
}

/// Keys of one part have one type, so most comparisons read the values in place rather than convert copies.
int compareKeys(const Value& a, const Value& b) {
    const int type = a.typeId();
    // With mixed types, the type of `a` decides how both are converted. The casts further down
    // rely on both having the type that the switch names.
    if (type != b.typeId()) {
        if (type == QMetaType::QString) return a.toString().compare(b.toString());
        return type == QMetaType::Double ? sign(a.toDouble(), b.toDouble()) : sign(a.toLongLong(), b.toLongLong());
    }
    switch (type) {
    case QMetaType::QString:
        return QtPrivate::compareStrings(*static_cast<const QString*>(a.constData()),
                                         *static_cast<const QString*>(b.constData()), Qt::CaseSensitive);
    case QMetaType::Double:
        return sign(*static_cast<const double*>(a.constData()), *static_cast<const double*>(b.constData()));
    case QMetaType::LongLong:
        return sign(*static_cast<const qint64*>(a.constData()), *static_cast<const qint64*>(b.constData()));
    default: return sign(a.toLongLong(), b.toLongLong());
    }
}

} // namespace

namespace {

/// Writes the name in lower case from `out` on; false, with part of it written, when it is not ASCII.
bool lowerAscii(const QString& name, QChar* out) {
    // `out` needs room for as many characters as the name has, since each gives exactly one.
    for (const QChar character : name) {
        const char16_t code = character.unicode();
        if (code >= 0x80) return false;
        *out++ = QChar(code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code);
    }
    return true;
}

} // namespace

QString lowered(const QString& name) {
    // Most names, such as all that the server gives, are lower case already, and are shared rather than copied.
    if (std::ranges::none_of(name, [](QChar character) { return character.unicode() >= 0x80 || character.isUpper(); }))
        return name;
    // The buffer starts without content. If lowerAscii() stops part way, it is dropped and the
    // whole name is lowered by Unicode's rules.
    QString result(name.size(), Qt::Uninitialized);
    return lowerAscii(name, result.data()) ? result : name.toLower();
}

QString quoted(const QString& name) {
    // One allocation holds the name and both quotes: `ID` takes four characters, with the letters
    // at positions 1 and 2 and the quotes at 0 and 3.
    QString result(name.size() + 2, Qt::Uninitialized);
    QChar* const out = result.data();
    if (!lowerAscii(name, out + 1)) return '"' + name.toLower() + '"';
    out[0] = out[name.size() + 1] = QChar('"');
    return result;
}

namespace {

/// Whether a stored text needs no change: within its size and without the character that no engine can store.
bool fits(const QString& text, int size) {
    // A size of 0 means no limit. The size counts UTF-16 units, not whole characters.
    if (size > 0 && text.size() > size) return false;
    return std::ranges::none_of(text, [](QChar character) { return character.isNull(); });
}

} // namespace

Value fitted(Type type, int size, const Value& value) {
    Value result = value;
    fit(type, size, result);
    return result;
}

// Works in place and leaves a value alone when it already has the right form, which spares a
// conversion and a new variant. An invalid date does not count as such and goes through
// normalized().
void fit(Type type, int size, Value& value) {
    const int given = value.typeId();
    if (type != Type::Text) {
        // Most values come in the type's own form already.
        const bool isNormal = (type == Type::Number && given == QMetaType::Double) ||
                              (type == Type::Integer && given == QMetaType::LongLong) ||
                              (type == Type::Flag && given == QMetaType::Bool) ||
                              (type == Type::Date && given == QMetaType::QDate &&
                               static_cast<const QDate*>(value.constData())->isValid());
        if (!isNormal) value = normalized(type, value);
        return;
    }
    if (given == QMetaType::QString && fits(*static_cast<const QString*>(value.constData()), size)) return;
    QString text = value.toString();
    // Goes before the cut, so that removed characters take up no room.
    if (text.contains(QChar::Null)) text.remove(QChar::Null); // no engine can store it
    // Keeps a surrogate pair whole. With size 5 and a low surrogate at position 5, its other half
    // is at 4, so the text is cut to 4.
    if (size > 0 && text.size() > size) text.truncate(text[size].isLowSurrogate() ? size - 1 : size);
    value = text;
}

int Order::compare(const Values& a, const Values& b) const {
    // The first unequal part decides. If the second part is descending, (5, 2) against (5, 9) gets
    // a negative result there, returned as positive, so (5, 9) comes first.
    for (qsizetype part = 0; part < std::min(a.size(), b.size()); ++part)
        if (const int result = compareKeys(a[part], b[part]))
            return parts[size_t(part)].isDescending ? -result : result;
    return 0;
}

Schema::Schema(const Table& table) : name(table.name()) {
    // Keys find their column in `columns` by the field's column_, so stored fields have to come in
    // the order of those numbers. The row id gets a name but no column.
    for (const Field* field : table.fields_) {
        if (field->column_ == rowIdColumn)
            idName = field->name();
        else if (field->isStored())
            columns.push_back({field->name(), field->type(), field->size()});
    }
    blank.reserve(qsizetype(columns.size()));
    for (const Column& column : columns)
        blank += normalized(column.type, {});
    // Has to be at position 0: a Slice names that order by default, and rowWithId() counts on its
    // first part being the row id.
    orders.push_back({{}, {byRowId}, false});
    for (const Index* index : table.indexes_) {
        // An index's order_ is a position in `orders`. With three orders made, an index with
        // order_ 1 is passed over and one with 3 is built.
        if (index->order_ < int(orders.size())) continue; // another name of an earlier index
        Order order{index->name(), {}, bool(index->options_ & Unique)};
        for (const auto& [field, isDescending] : index->fields_) {
            if (!field->isStored()) throw std::logic_error("an index lies on a calculated field");
            const Key key{field->column_, field->type() == Type::Text && (index->options_ & CzechOrder)};
            // Either mark makes the part descending; the two together do not cancel out.
            order.parts.push_back({key, isDescending || (index->options_ & Descending)});
            // Orders that compare a column in the same form share one key.
            if (key.column != rowIdColumn && std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
        }
        // Reads the last part, so an index must have at least one field. An order that ends with
        // the row id is total already and needs no tie-breaker.
        if (order.parts.back().key.column == rowIdColumn)
            order.isUnique = false; // nothing is left to enforce
        else if (!order.isUnique)
            order.parts.push_back(byRowId);
        orders.push_back(std::move(order));
    }
}

// A text column can have both keys at once, so the endings must differ: `city` may have city_sort
// and city_key.
QString Schema::nameOf(const Key& key) const {
    if (key.column == rowIdColumn) return idName;
    return columns[key.column].name + (key.isCzech ? "_sort" : "_key");
}

// Must agree with the member that keyOf() fills in a KeyCell, because reading the other member of
// its union would give a wrong number.
KeyForm Schema::formOf(const Key& key) const {
    if (key.column == rowIdColumn) return KeyForm::Whole;
    switch (columns[key.column].type) {
    case Type::Text: return KeyForm::Text;
    case Type::Number: return KeyForm::Real;
    default: return KeyForm::Whole;
    }
}

Value Schema::keyOf(const Key& key, const Value& value) const {
    KeyCell cell;
    keyOf(key, value, cell);
    switch (formOf(key)) {
    case KeyForm::Text: return cell.text;
    case KeyForm::Real: return cell.real;
    case KeyForm::Whole: break;
    }
    return cell.whole;
}

void Schema::keyOf(const Key& key, const Value& value, KeyCell& cell) const {
    if (key.column == rowIdColumn) {
        cell.whole = value.toLongLong();
        return;
    }
    const Column& column = columns[key.column];
    switch (column.type) {
    case Type::Text: {
        const bool isFitted =
            value.typeId() == QMetaType::QString && fits(*static_cast<const QString*>(value.constData()), column.size);
        const QString text = isFitted ? *static_cast<const QString*>(value.constData())
                                      : fitted(column.type, column.size, value).toString();
        // A plain key is in capitals, so `ab1` and `AB1` get the same key.
        if (key.isCzech)
            cell.text = text::czechSortKey(text);
        else if (std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x80 || (c >= u'a' && c <= u'z'); }))
            cell.text = text.toUpper();
        else
            cell.text = text; // a code in capitals, as most are
        return;
    }
    case Type::Number:
        cell.real =
            value.typeId() == QMetaType::Double ? *static_cast<const double*>(value.constData()) : value.toDouble();
        return;
    case Type::Integer:
        cell.whole =
            value.typeId() == QMetaType::LongLong ? *static_cast<const qint64*>(value.constData()) : value.toLongLong();
        return;
    case Type::Flag: cell.whole = value.toLongLong(); return;
    case Type::Date: cell.whole = dayNumber(value.toDate()); return;
    case Type::Time: cell.whole = qint64(value.toTime().msecsSinceStartOfDay()); return;
    case Type::DateTime: {
        const QDateTime at = value.toDateTime();
        // Whole days leave room for the time, so the numbers rank as the moments do: day 2 at
        // 00:00:01 gives 2 * 86,400,000 + 1,000 = 172,801,000.
        cell.whole = dayNumber(at.date()) * millisecondsPerDay + at.time().msecsSinceStartOfDay();
        return;
    }
    }
}

Values Schema::keyOf(const Order& order, const Row& row) const {
    Values values;
    values.reserve(qsizetype(order.parts.size()));
    // The row id is no element of row.values, and its column number would lie far outside the
    // list.
    for (const auto& [key, isDescending] : order.parts)
        values += key.column == rowIdColumn ? Value(row.id) : keyOf(key, row.values[key.column]);
    return values;
}

// Fewer values than parts make a prefix, which Order::compare() finds equal to each key that
// begins with it. Where the order ends with the row id, the last value may be one.
Values Schema::searchKey(const Order& order, const Values& values) const {
    if (values.size() > qsizetype(order.parts.size())) throw std::logic_error("more values than the index has fields");
    Values key;
    key.reserve(values.size());
    for (qsizetype part = 0; part < values.size(); ++part)
        key += keyOf(order.parts[part].key, values[part]);
    return key;
}

// Prefers the plain key to the Czech one. Gives null for the row id and for a column that no order
// uses; the pointer leads into `keys` and lives no longer than the schema.
const Key* Schema::keyFor(int column) const {
    for (const bool isCzech : {false, true})
        if (const auto key = std::ranges::find(keys, Key{column, isCzech}); key != keys.end()) return &*key;
    return nullptr;
}

} // namespace db
