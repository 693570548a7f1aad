#pragma once

// A note belongs to a document number, whatever the kind of the document. Blanks around the number do not count.

#include <QStringList>

namespace db {
class Database;
}

QStringList noteLines(db::Database& database, const QString& document);

/// A line too long for a row goes on in the next. A note that has become shorter keeps its other rows, empty.
void saveNote(db::Database& database, const QString& document, const QStringList& lines);
