#pragma once

#include "support/keys/Keyboard.h"

namespace ui {
class Grid;
}

/// What the clerk sees in a grid of the front window. A row reads as its cells with " | " between them.
///
///     EXPECT_EQ(GridReader(keys).selected("Název"), "Rám lešení");
class GridReader {
public:
    /// `place` counts the window's visible grids.
    explicit GridReader(Keyboard& keys, int place = 0) : keys_(keys), place_(place) {}

    ui::Grid& grid() const;
    QStringList titles() const;
    /// The rows on the screen.
    QStringList rows() const;
    /// The same of one column, by its title or the name of its field.
    QStringList column(const QString& title) const;
    /// Empty in an empty grid.
    QString selected() const;
    QString selected(const QString& title) const;

    /// Goes by Home and the arrow down to the first row with this text in a cell.
    void select(const QString& cell) const;
    // The row on the screen with this text in a cell.
    void click(const QString& cell) const;
    void doubleClick(const QString& cell) const;

private:
    QPoint placeOf(const QString& cell) const;

    Keyboard& keys_;
    int place_;
};
