#pragma once

// What the line routines of the tax documents share: a line starts bearing its document's number, and a change starts
// from its count.

#include "core/tables/DocumentHeader.h"
#include "core/tables/DocumentLines.h"

#include <QString>

/// Lines in the table `Row`, whose field `numberField` holds the document's number and `countField` the count.
template <class Row, db::Text Row::*numberField, db::Number Row::*countField>
class TaxDocumentLines {
public:
    explicit TaxDocumentLines(const DocumentHeader& document) : document_(document) {}

    /// Appends a line that bears the document's number, for the dialog to fill.
    void start(Row& line) const {
        const QString number = document_.HLA_DO1;
        line.append();
        line.*numberField = number;
    }
    static double count(const Row& line) { return line.*countField; }

private:
    const DocumentHeader& document_;
};

/// The lines of a sale invoice or a credit note, which are rows of a journal shown in `DocumentLines`.
using JournalLines = TaxDocumentLines<DocumentLines, &DocumentLines::DOK_CIS, &DocumentLines::DOK_KUS>;
