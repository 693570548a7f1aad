/*
 * Prints a table row by row: each row reads its columns afresh, adds their numbers to two running
 * sets of sums and goes out at stops worked out once in the constructor. A changed group key is
 * noticed before the row is read, so the old group's subtotal stands above the new group's first
 * row. Page breaks depend on the lines left and fall before or after a row, as the style says.
 */
#include "reports/ColumnList.h"

#include "platform/db/Table.h"

namespace {

// Needs at least one column, since at(0) throws on an empty list.
Stops stopsOf(const std::vector<ListColumn>& columns) {
    std::vector<print::Stop> stops;
    for (const ListColumn& column : columns)
        stops.push_back(column.stop);
    return {stops.at(0).position.value_or(leftEdge), stops};
}

QString shown(double number, const Content& content) {
    return content.decimals ? text::fixed(number, *content.decimals) : text::general(number);
}

} // namespace

Content amount(std::function<double()> number, std::optional<int> decimals) {
    Content content;
    content.number = std::move(number);
    content.decimals = decimals;
    return content;
}

// Keeps a reference to the field, not its value, so the field must outlive the list and each row
// shows what it holds then.
Content amount(const db::Readable<double>& field, std::optional<int> decimals) {
    return amount([&field] { return field.get(); }, decimals);
}

ColumnList::ColumnList(Sheet& sheet, std::vector<ListColumn> columns, ListStyle style)
    : sheet_(sheet), columns_(std::move(columns)), style_(std::move(style)), stops_(stopsOf(columns_)),
      subtotals_(columns_.size()), totals_(columns_.size()) {
    captions();
}

void ColumnList::groupBy(const db::Field& key, std::function<QString(const QString&)> label) {
    groupKey_ = &key;
    groupLabel_ = std::move(label);
}

void ColumnList::row() {
    if (groupKey_) startGroupIfNew();
    if (!style_.breaksAfterRow) breakPageIfFull();

    print::Cells cells(columns_.size());
    for (size_t column = 0; column < columns_.size(); ++column) {
        const Content& content = columns_[column].content;
        if (content.cell) cells[column] = content.cell();
        if (!content.number) continue;
        const double number = content.number();
        cells[column] = shown(number, content);
        // Sums take the unrounded number: three rows of 0.004 each show 0.00 at two decimals, but
        // their total shows 0.01.
        subtotals_[column] += number;
        totals_[column] += number;
    }
    sheet_.row(stops_, cells);

    if (style_.breaksAfterRow) breakPageIfFull();
}

void ColumnList::rows(db::Table& cursor) {
    for (bool onRow = cursor.first(); onRow; onRow = cursor.next())
        row();
}

void ColumnList::subtotal(const QString& label) {
    printSums(label, subtotals_);
    subtotals_.assign(columns_.size(), 0);
}

void ColumnList::total(const QString& label) {
    // With groups, the last one is still open here, as only a following row with another key would
    // have closed it.
    if (groupKey_) subtotal(groupLabel_(group_.value_or("")));
    printSums(label, totals_);
}

void ColumnList::captions() {
    print::Cells cells;
    for (const ListColumn& column : columns_)
        cells.emplace_back(column.caption);
    const Stops& captionStops = style_.shadedCaptions ? stops_.shaded() : stops_;
    sheet_.row(style_.borderedCaptions ? captionStops.bordered("B") : captionStops, cells);
    sheet_.stops(stops_);
    sheet_.newLine(style_.blankLinesAfterCaptions);
}

void ColumnList::breakPageIfFull() {
    // With the default of 3, three lines left still take a row and two start a new page.
    if (sheet_.linesLeft() >= style_.fewestLinesLeft) return;
    if (style_.pageFoot) style_.pageFoot();
    sheet_.newPage();
    sheet_.newLine(style_.blankLinesOnTop);
    if (style_.pageHead) style_.pageHead();
    if (style_.repeatsCaptions) captions();
    // The page head may have set stops of its own, so the table's are put back.
    sheet_.stops(stops_);
}

void ColumnList::startGroupIfNew() {
    const QString key = groupKey_->asText();
    // The first row finds no group and prints no subtotal. Rows must come ordered by the key, or a
    // returning key opens a second group.
    if (group_ && key != *group_) {
        subtotal(groupLabel_(*group_));
        sheet_.newLine();
    }
    group_ = key;
}

void ColumnList::printSums(const QString& label, const std::vector<double>& sums) {
    print::Cells cells(columns_.size());
    cells.front() = label;
    for (size_t column = 0; column < columns_.size(); ++column)
        if (columns_[column].content.isSummed) cells[column] = shown(sums[column], columns_[column].content);
    sheet_.row(stops_, cells);
}
