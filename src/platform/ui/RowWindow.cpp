#include "platform/ui/RowWindow.h"

namespace ui {

void RowWindow::read(db::Table& table, int lines) {
    // The current row may have been deleted through another cursor, or the first one added.
    if (!table.hasRow() && !table.neighbours(nullptr, db::Direction::Forward, 1).isEmpty()) table.refresh();
    std::optional<int> line = std::exchange(wantedLine_, {});
    if (!table.hasRow()) {
        *this = {};
        return;
    }

    if (!line) line = lineOf(table.bookmark());
    readAround(table, lines);
    const int wantedTop = current_ - std::clamp(line.value_or(lines / 2), 0, lines - 1);
    top_ = std::clamp(wantedTop, 0, std::max(0, size() - lines));
}

void RowWindow::readAround(db::Table& table, int reach) {
    db::Row anchor = table.currentRow();
    // A row in edit stays in its place until it is posted, whatever has been typed into its key.
    if (table.state() == db::State::Editing && current_ >= 0 && rows_[current_].id == anchor.id)
        anchor = rows_[current_];

    // A row that is not stored yet has no place in the order, and waits at the end.
    const bool isNew = table.state() == db::State::Inserting;
    db::Rows before = table.neighbours(isNew ? nullptr : &anchor, db::Direction::Backward, reach);
    db::Rows after = isNew ? db::Rows() : table.neighbours(&anchor, db::Direction::Forward, reach);
    const auto isAnchor = [&](const db::Row& row) { return row.id == anchor.id; };
    before.removeIf(isAnchor);
    after.removeIf(isAnchor);

    rows_ = db::Rows(before.crbegin(), before.crend());
    current_ = size();
    rows_ << anchor << after;
}

std::optional<int> RowWindow::lineOf(qint64 id) const {
    const auto row = std::ranges::find(rows_, id, &db::Row::id);
    if (row == rows_.end()) return {};
    return int(row - rows_.begin()) - top_;
}

} // namespace ui
