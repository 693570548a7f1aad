#pragma once

#include "platform/db/Table.h"

namespace ui {

/// The few rows of a cursor that a grid holds: those on the screen, and a screenful either side of the current one.
class RowWindow {
public:
    /// Reads around the cursor's row. A row that was on the screen keeps its line; one that was just beyond an edge
    /// is scrolled to that edge; any other comes to the middle. The screen is full whenever there are rows enough.
    void read(db::Table& table, int lines);
    /// At the next read the current row comes to this line.
    void placeCurrentAt(int line) { wantedLine_ = line; }

    const db::Rows& rows() const { return rows_; }
    int size() const { return int(rows_.size()); }
    /// Places in rows(). There is no current row, -1, only when there are no rows.
    int current() const { return current_; }
    int top() const { return top_; }

private:
    void readAround(db::Table& table, int reach);
    std::optional<int> lineOf(qint64 id) const;

    db::Rows rows_;
    int current_ = -1;
    int top_ = 0;
    std::optional<int> wantedLine_;
};

} // namespace ui
