#pragma once

#include "platform/db/Value.h"

#include <limits>
#include <vector>

namespace db {

class Table;

/// Stands for the row id wherever a column is numbered.
constexpr int rowIdColumn = std::numeric_limits<int>::max();

/// A name in lower case. Names are ASCII, which is lowered without Unicode's tables; any other text follows them.
QString lowered(const QString& name);

/// A name as SQL has it: in lower case and in quotes.
QString quoted(const QString& name);

struct Column {
    QString name;
    Type type;
    int size;
};

/// The form in which a column is compared. The program computes it and the database stores it in a column of its
/// own, so that every engine orders rows alike and needs no collation of ours. It is never null.
struct Key {
    int column;
    bool isCzech;

    bool operator==(const Key&) const = default;
};

/// How a part of a key is compared: as a text, or as a number of one of two kinds.
enum class KeyForm : char { Text, Real, Whole };

/// A part of a key as the memory store keeps it, compared without a variant. Its form tells which member holds it.
struct KeyCell {
    QString text;
    union {
        qint64 whole = 0;
        double real;
    };

    /// Negative when this comes first.
    int compare(const KeyCell& other, KeyForm form) const {
        switch (form) {
        case KeyForm::Text: return QtPrivate::compareStrings(text, other.text, Qt::CaseSensitive);
        case KeyForm::Real: return (real > other.real) - (real < other.real);
        case KeyForm::Whole: break;
        }
        return (whole > other.whole) - (whole < other.whole);
    }
};

struct OrderPart {
    Key key;
    bool isDescending;
};

/// A total order: one that is not unique ends with the row id.
struct Order {
    QString name;
    std::vector<OrderPart> parts;
    bool isUnique;

    /// Negative when key `a` comes first. Only as many parts as both have count, so a prefix equals what it begins.
    int compare(const Values& a, const Values& b) const;
};

/// What the stores need to know of a table's declaration.
class Schema {
public:
    explicit Schema(const Table& table);

    QString name;
    QString idName = "id";
    std::vector<Column> columns;
    std::vector<Key> keys;     ///< every key of every order, except the row id
    std::vector<Order> orders; ///< the first is the order of insertion
    Values blank;              ///< a new row's values, each column empty

    QString nameOf(const Key& key) const;
    KeyForm formOf(const Key& key) const;
    Value keyOf(const Key& key, const Value& value) const;
    /// The same key as a cell of its form.
    void keyOf(const Key& key, const Value& value, KeyCell& cell) const;
    /// Where the row stands in the order.
    Values keyOf(const Order& order, const Row& row) const;
    /// The key, or the prefix of one, that a search for these field values looks for.
    Values searchKey(const Order& order, const Values& values) const;
    /// The key by which a column is best compared, if it has one.
    const Key* keyFor(int column) const;
};

/// The value as a column of that type and size holds it.
Value fitted(Type type, int size, const Value& value);
void fit(Type type, int size, Value& value);

} // namespace db
