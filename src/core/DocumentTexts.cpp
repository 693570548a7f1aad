/*
 * Reads and replaces the firm's printed texts, kept as one Hlasky row for each line, with the font
 * size repeated in every row.
 */
#include "core/DocumentTexts.h"

#include "core/tables/Texts.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/text/Strings.h"

DocumentText documentText(db::Database& database, const QString& number) {
    DocumentText text;
    Hlasky rows(database);
    for (auto& row : db::each(rows, rows.CIS, number)) {
        text.lines << row.MSG_TXT;
        text.fontSize = int(row.MSG_FNT);
    }
    return text;
}

void saveDocumentText(db::Database& database, const QString& number, const DocumentText& text) {
    db::Transaction transaction(database);
    Hlasky row(database);
    row.setRange(row.CIS, number);
    row.removeAll();
    for (const QString& line : text.lines) {
        // Only the part that fits the field is tested, so a line whose text begins beyond the cut
        // is dropped instead of stored blank.
        if (text::isBlank(line.left(row.MSG_TXT.size()))) continue;
        row.append();
        row.MSG_CIS = number;
        row.MSG_FNT = text.fontSize;
        row.MSG_TXT = line;
        row.post();
    }
    transaction.commit();
}
