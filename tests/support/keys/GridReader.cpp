/*
 * Reads the contents of a grid as text and moves about in it with the keys and the mouse of a
 * Keyboard. Nothing is cached: each call finds the grid again in the front window, so a reader can
 * outlive a change of window. Failures go through Keyboard::fail(), which ends the test.
 */
#include "support/keys/GridReader.h"

#include "platform/ui/Grid.h"

// Only visible grids raise `passed`, since it stands last in the condition. With place 1, the
// first visible grid compares 0 and is passed over, and the second compares 1 and is taken.
ui::Grid& GridReader::grid() const {
    int passed = 0;
    for (QWidget* widget : keys_.front().findChildren<QAbstractScrollArea*>())
        if (auto* grid = dynamic_cast<ui::Grid*>(widget); grid && grid->isVisible() && passed++ == place_) {
            // Lets the grid deal with outstanding changes first, so the lines read are not stale.
            grid->catchUp();
            return *grid;
        }
    keys_.fail("expected a grid");
}

QStringList GridReader::titles() const {
    QStringList titles;
    for (const ui::Column& column : grid().columns())
        titles << column.title.trimmed();
    return titles;
}

QStringList GridReader::rows() const {
    QStringList rows;
    for (const ui::Grid::Line& line : grid().lines())
        rows << line.cells.join(" | ");
    return rows;
}

QStringList GridReader::column(const QString& title) const {
    const ui::Columns& columns = grid().columns();
    // A title matches with its outer spaces ignored, a field name only exactly. The first match
    // wins.
    const auto found = std::ranges::find_if(columns, [&](const ui::Column& column) {
        return column.title.trimmed() == title.trimmed() || column.field->name() == title;
    });
    if (found == columns.end()) keys_.fail("no column \"" + title + '"');

    QStringList cells;
    for (const ui::Grid::Line& line : grid().lines())
        cells << line.cells[found - columns.begin()];
    return cells;
}

QString GridReader::selected() const {
    // value() gives an empty string for an index out of range, so an empty grid needs no check.
    return rows().value(grid().selectedLine());
}

QString GridReader::selected(const QString& title) const {
    return column(title).value(grid().selectedLine());
}

void GridReader::select(const QString& cell) const {
    // The keys go to whichever widget has the focus, so without this check they would move
    // something else.
    if (!grid().hasFocus()) keys_.fail("the grid does not have the focus");
    keys_.press(Qt::Key_Home);
    // The row is checked before each step: a match in the third row takes Home and two Downs. The
    // text must be that of a whole cell.
    while (!selected().split(" | ").contains(cell)) {
        if (!grid().hasRowsAfter()) keys_.fail("no row with \"" + cell + '"');
        keys_.press(Qt::Key_Down);
    }
}

void GridReader::click(const QString& cell) const {
    keys_.click(*grid().viewport(), placeOf(cell));
}

void GridReader::doubleClick(const QString& cell) const {
    keys_.doubleClick(*grid().viewport(), placeOf(cell));
}

// Looks only at the lines on the screen and does not scroll; call select() first for a row further
// down. The point is relative to the viewport, which is what both callers pass to the Keyboard.
QPoint GridReader::placeOf(const QString& cell) const {
    const std::vector<ui::Grid::Line>& lines = grid().lines();
    const auto found = std::ranges::find_if(lines, [&](const auto& line) { return line.cells.contains(cell); });
    if (found == lines.end()) keys_.fail("no row with \"" + cell + "\" on the screen");
    return grid().lineArea(int(found - lines.begin())).center();
}
