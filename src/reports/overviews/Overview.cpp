/*
 * Gives the overviews a common spreadsheet description, marked as dispensable so that a failed
 * write need not end the overview, and a common page opening that leaves font 9 set.
 */
#include "reports/overviews/Overview.h"

#include "platform/text/Dates.h"
#include "reports/Layout.h"

SpreadsheetFile overviewSpreadsheet(bool isWanted, const QString& title) {
    return {.isWanted = isWanted, .name = datedSpreadsheet(title), .isDispensable = true};
}

void beginOverview(Sheet& sheet, db::Database& database, const QString& title, Period period) {
    beginReport(sheet);
    printHeading(sheet, title + text::date(period.from) + " do " + text::date(period.to) + " na skladu " +
                            departmentName(database));
    sheet.font(9);
}
