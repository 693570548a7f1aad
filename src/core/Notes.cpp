/*
 * Keeps a note as rows of Poznamky, wrapped to the width of the text field. Saving first fills the
 * rows that the document already has and appends only what is left over.
 */
#include "core/Notes.h"

#include "core/tables/Texts.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"

namespace {

/// Breaks after the last blank that fits, or else in the word. No character is dropped.
QStringList wrapped(const QStringList& lines, qsizetype width) {
    QStringList rows;
    for (QString line : lines) {
        while (line.size() > width) {
            // With a width of 10, "abcdef ghijkl" breaks after the blank at index 6: the row takes
            // seven characters, blank included, and "ghijkl" goes on.
            const qsizetype blank = line.lastIndexOf(' ', width - 1);
            rows << line.left(blank > 0 ? blank + 1 : width);
            line.remove(0, rows.last().size());
        }
        rows << line;
    }
    return rows;
}

} // namespace

QStringList noteLines(db::Database& database, const QString& document) {
    QStringList lines;
    Poznamky rows(database);
    for (auto& row : db::each(rows, rows.DO1, document.trimmed()))
        lines << row.POZ_TEX;
    return lines;
}

void saveNote(db::Database& database, const QString& document, const QStringList& lines) {
    db::Transaction transaction(database);
    Poznamky rows(database);
    QStringList texts = wrapped(lines, rows.POZ_TEX.size());
    for (auto& row : db::each(rows, rows.DO1, document.trimmed())) {
        row.edit();
        // Taking the text out of the list leaves for the loop below only those that found no row.
        row.POZ_TEX = texts.isEmpty() ? QString() : texts.takeFirst();
        row.post();
    }
    for (const QString& text : texts) {
        rows.append();
        rows.POZ_DOK = document.trimmed();
        rows.POZ_TEX = text;
        rows.post();
    }
    transaction.commit();
}
