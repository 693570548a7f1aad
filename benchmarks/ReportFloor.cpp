/*
 * Gives the report floors their output: rows as quoted text in a file, and the same rows laid out
 * as printed pages. `present` does both in one call and returns the page count, by which callers
 * can tell that a report was really made.
 */
#include "ReportFloor.h"

#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "reports/ColumnList.h"
#include "reports/DataSestavy.h"

// Each line ends in a comma, but line breaks stand only between lines: the cells 1 and a give
// "1","a", and no break follows the last row. No rows give empty text.
QString plainText(const std::vector<QVariantList>& rows) {
    QStringList lines;
    for (const QVariantList& row : rows) {
        QStringList cells;
        for (const QVariant& cell : row)
            cells << '"' + cell.toString() + '"';
        lines << cells.join(',') + ",";
    }
    return lines.join("\r\n");
}

// An empty name is kept as an empty path, which tells `present` to write no file.
PlainReport::PlainReport(const bench::Site& site, const QString& fileName, std::vector<double> widths)
    : path_(fileName.isEmpty() ? QString() : files::path(site.folder, fileName)), widths_(std::move(widths)) {}

size_t PlainReport::present(const std::vector<QVariantList>& rows, int skippedColumns) const {
    if (!path_.isEmpty()) files::replaceText(path_, plainText(rows));
    const Printout printout{Report::StockMovements, [&](Sheet& sheet) {
                                beginReport(sheet);
                                printHeading(sheet, "Výpis");
                                std::vector<ListColumn> columns;
                                const QVariantList* current = nullptr;
                                for (size_t column = 0; column < widths_.size(); ++column)
                                    columns.push_back(
                                        {left(widths_[column]), "Sloupec", [&current, column, skippedColumns] {
                                             // Reads through `current` at the time of printing, so
                                             // the pointer must be set before each `list.row()`. A
                                             // row needs at least as many cells as there are
                                             // widths plus skipped columns.
                                             return (*current)[int(column) + skippedColumns].toString();
                                         }});
                                ColumnList list(sheet, std::move(columns));
                                for (const QVariantList& row : rows) {
                                    current = &row;
                                    list.row();
                                }
                            }};
    return SestavyPrint(printout, 0).pages.size();
}
