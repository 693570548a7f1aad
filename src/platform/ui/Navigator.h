#pragma once

#include <QWidget>

namespace ui {

class Grid;

/// Four buttons that move a grid to its first, prior, next and last row.
class Navigator : public QWidget {
public:
    explicit Navigator(Grid& grid, QWidget* parent = nullptr);
};

} // namespace ui
