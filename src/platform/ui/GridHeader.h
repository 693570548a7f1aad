#pragma once

#include "platform/ui/Column.h"

#include <QHeaderView>

class QStandardItemModel;

namespace ui {

/// The titles of a grid and the widths of its columns.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* grid);

    void setColumns(const Columns& columns);
    /// Widens the columns that must show these texts whole.
    void makeRoomFor(const QStringList& cells);
    /// Shares what the columns leave of `width` among the wide ones. Once the user has dragged a border, the widths
    /// are his.
    void fill(int width);

    int neededWidth() const;
    /// Draws a title or a cell of the column.
    void drawText(QPainter& painter, const QRect& cell, int column, const QString& text) const;

private:
    void paintSection(QPainter* painter, const QRect& area, int column) const override;
    int padding() const;
    int widthAround(int textWidth) const;
    std::vector<int> stretchingColumns() const;

    QStandardItemModel* titles_;
    Columns columns_;
    std::vector<int> needed_;
    bool isFilling_ = false;
    bool isSizedByUser_ = false;
};

} // namespace ui
