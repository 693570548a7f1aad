#pragma once

#include "platform/ui/Grid.h"

namespace ui {

/// A grid whose rows are panels: the first column as a read-only text of several lines, and beside it the other
/// columns, each under its title. Two panels are in view; it moves and follows its cursor as a grid does.
class PanelGrid : public Grid {
public:
    /// `text` is the long one; `values` stand beside it.
    PanelGrid(const Column& text, const Columns& values, QWidget* parent = nullptr);

protected:
    void paintLine(QPainter& painter, int line) const override;
    int lineHeight() const override;

private:
    int textLines() const;
    int valueWidth() const;
};

} // namespace ui
