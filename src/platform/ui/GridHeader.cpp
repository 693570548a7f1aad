/*
 * Keeps the width each column needs in needed_ and shares the grid's width among the columns.
 * setColumns starts from the usual widths, makeRoomFor only raises them as rows are read, and fill
 * turns them into section sizes. Two flags tell the user's resizing from fill's own; after the
 * user's, fill does nothing until setColumns is called again.
 */
#include "platform/ui/GridHeader.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QStandardItemModel>

#include <numeric>

namespace ui {

GridHeader::GridHeader(QWidget* grid) : QHeaderView(Qt::Horizontal, grid), titles_(new QStandardItemModel(this)) {
    setModel(titles_);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QHeaderView::sectionResized, this, [this] { isSizedByUser_ |= !isFilling_; });
}

void GridHeader::setColumns(const Columns& columns) {
    titles_->clear();
    columns_ = columns;
    needed_.clear();
    for (const Column& column : columns) {
        titles_->setHorizontalHeaderItem(int(needed_.size()), new QStandardItem(column.title));
        needed_.push_back(widthAround(column.usualWidth(fontMetrics())));
    }
    // Last, so that any resizing caused by building the titles does not count as the user's.
    isSizedByUser_ = false;
}

void GridHeader::makeRoomFor(const QStringList& cells) {
    const QFontMetrics metrics = fontMetrics();
    for (int i = 0; i < cells.size(); ++i)
        if (!columns_[i].isProse()) needed_[i] = std::max(needed_[i], widthAround(metrics.horizontalAdvance(cells[i])));
}

void GridHeader::fill(int width) {
    if (isSizedByUser_ || columns_.empty()) return;
    std::vector<int> widths = needed_;
    const std::vector<int> stretching = stretchingColumns();
    int spare = width - neededWidth();
    // Wide columns give up to a third of their width, if that saves scrolling sideways.
    const auto cannotShrink = [&](int column) {
        return !columns_[column].isWide || -spare / int(stretching.size()) > needed_[column] / 3;
    };
    // Two wide columns needing 300 each take a lack of 180 at 90 each, but not one of 220: 110 is
    // over a third, so all keep their width and the grid scrolls.
    if (spare < 0 && std::ranges::any_of(stretching, cannotShrink)) spare = 0;
    for (int waiting = int(stretching.size()); int column : stretching) {
        // Dividing the rest anew loses no pixel: 100 among three gives 33, 33 and 34.
        const int share = spare / waiting--;
        widths[column] += share;
        spare -= share;
    }

    const QScopedValueRollback filling(isFilling_, true);
    for (int i = 0; i < count(); ++i)
        resizeSection(i, widths[i]);
}

int GridHeader::neededWidth() const {
    return std::reduce(needed_.begin(), needed_.end());
}

int GridHeader::padding() const {
    return fontMetrics().height() / 3;
}

int GridHeader::widthAround(int textWidth) const {
    constexpr int ruleAndRounding = 2;
    // With a padding of 6, a text of 100 gets 114. drawText takes 6 off the left and 7 off the
    // right, clear of the rule, which leaves 101.
    return textWidth + 2 * padding() + ruleAndRounding;
}

void GridHeader::drawText(QPainter& painter, const QRect& cell, int column, const QString& text) const {
    const QRect inside = cell.adjusted(padding(), 0, -padding() - 1, 0);
    painter.drawText(inside, int(columns_[column].alignment()) | Qt::TextSingleLine,
                     fontMetrics().elidedText(text, Qt::ElideRight, inside.width()));
}

/// The style would indent a title otherwise than the cells below it.
void GridHeader::paintSection(QPainter* painter, const QRect& area, int column) const {
    QStyleOptionHeader section;
    initStyleOption(&section);
    section.rect = area;
    section.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_HeaderSection, &section, painter, this);
    painter->setPen(palette().color(QPalette::ButtonText));
    drawText(*painter, area, column, columns_[column].title);
}

/// Those marked wide; failing that the names and notes; failing that all.
std::vector<int> GridHeader::stretchingColumns() const {
    const auto rank = [](const Column& column) { return column.isWide ? 2 : column.isProse() ? 1 : 0; };
    // max needs at least one column; fill has returned before this if there are none.
    const int best = rank(std::ranges::max(columns_, {}, rank));
    std::vector<int> stretching;
    for (int i = 0; i < int(columns_.size()); ++i)
        if (rank(columns_[i]) == best) stretching.push_back(i);
    return stretching;
}

} // namespace ui
