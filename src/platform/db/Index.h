#pragma once

#include "platform/db/Field.h"

#include <vector>

namespace db {

/// One field of an index.
struct KeyField {
    KeyField(const Field& field) : field(&field) {}

    const Field* field;
    bool isDescending = false;
};

inline KeyField descending(const Field& field) {
    KeyField key(field);
    key.isDescending = true;
    return key;
}

enum IndexOption {
    Unique = 1,
    CzechOrder = 2, ///< texts are names and follow the Czech alphabet; otherwise they are codes
    Descending = 4, ///< every field
};

/// An order of a table's rows. Keys ignore case, and rows with equal keys come in the order of their insertion.
class Index {
public:
    Index(Table* table, const char* name, std::initializer_list<KeyField> fields, int options = 0);
    /// Another name for `same`.
    Index(Table* table, const char* name, const Index& same);
    Index(const Index&) = delete;

    QString name() const { return QString::fromLatin1(name_); }
    const std::vector<KeyField>& fields() const { return fields_; }

private:
    friend class Table;
    friend class Schema;

    const char* name_;
    std::vector<KeyField> fields_;
    int options_;
    int order_; ///< its place among the orders of the table's schema
};

} // namespace db
