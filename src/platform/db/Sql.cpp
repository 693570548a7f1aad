/*
 * Builds SQL text and its bound values side by side, with a space between the pieces.
 */
#include "platform/db/Sql.h"

#include "platform/db/Table.h"
#include "platform/db/engine/Schema.h"

namespace db {

Sql& Sql::append(const QString& words) {
    if (!text_.isEmpty()) text_ += ' ';
    text_ += words;
    return *this;
}

Sql& Sql::operator<<(const Table& table) {
    return append(quoted(table.name()));
}

Sql& Sql::operator<<(const Field& field) {
    if (!field.isStored()) throw std::logic_error("a calculated field has no column");
    return append(quoted(field.table().name()) + '.' + quoted(field.name()));
}

Sql& Sql::operator<<(const Sql& piece) {
    // The values are joined in the same order as the texts, so each "?" of the piece still meets
    // its own value.
    values_ += piece.values_;
    return append(piece.text_);
}

Sql& Sql::bind(const Value& value) {
    values_ += value;
    return append("?");
}

} // namespace db
