/*
 * Sets up a titled page and a column list whose style breaks pages after a row and announces the
 * next page at the foot.
 */
#include "reports/Listing.h"

#include "reports/documents/Blocks.h"

void beginListing(Sheet& sheet, const QString& title) {
    beginDocument(sheet, 16);
    sheet.newLine(2);
    printTitle(sheet, title);
    sheet.newLine();
}

ColumnList listing(Sheet& sheet, std::vector<ListColumn> columns) {
    // Replaces whatever margin the caller gave its stops.
    for (ListColumn& column : columns)
        column.stop.margin = print::usualMargin;
    const auto announceNextPage = [&sheet] {
        sheet.newLine();
        sheet.row({toBeContinued});
    };
    return {sheet,
            std::move(columns),
            {.shadedCaptions = true,
             .fewestLinesLeft = 5,
             .breaksAfterRow = true,
             .pageFoot = announceNextPage,
             .blankLinesOnTop = 3}};
}
