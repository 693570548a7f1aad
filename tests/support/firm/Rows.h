#pragma once

#include "platform/db/Walk.h"

#include <QStringList>

/// Each row of a table as the values of these fields, with "|" between them.
inline QStringList rowsOf(auto&& table, const QStringList& fields) {
    QStringList rows;
    for (const db::Table& row : db::each(table)) {
        QStringList values;
        for (const QString& name : fields)
            values << row.field(name)->asText();
        rows << values.join('|');
    }
    return rows;
}

/// Sets a field in every row of its table, behind the back of the writers.
inline void overwrite(const db::Field& field, const db::Value& value) {
    field.table().database().execute(db::Sql("UPDATE") << field.table() << "SET" << field.becomes(value));
}
