/*
 * Draws each line of a grid as a framed panel, with the first column as wrapped text at the left
 * and the other columns as pairs of title and value at the right. Column 0 is thus the text and
 * the values count from 1. The number of values sets the height of a panel, and their usual widths
 * set how much room is left for the text.
 */
#include "platform/ui/PanelGrid.h"

#include <QPainter>

namespace ui {
namespace {

constexpr int panelsInView = 2;
constexpr int leastTextLines = 4;

Columns joined(const Column& text, const Columns& values) {
    Columns columns{text};
    columns.insert(columns.end(), values.begin(), values.end());
    return columns;
}

} // namespace

PanelGrid::PanelGrid(const Column& text, const Columns& values, QWidget* parent) : Grid(joined(text, values), parent) {
    hideTitles();
    setPreferredLines(panelsInView);
}

int PanelGrid::textLines() const {
    // The text column is not counted. Few values, or none, still leave room for four lines of
    // text.
    return std::max(leastTextLines, int(columns().size()) - 1);
}

/// A value's title above it takes half a line, so each takes a line and a half.
int PanelGrid::lineHeight() const {
    const int line = fontMetrics().height();
    // With 6 values and a font height of 16 this is 6 * 16 * 5 / 4 + 16 = 136 pixels. Multiplying
    // before dividing keeps the fraction until the end.
    return textLines() * line * 5 / 4 + line;
}

int PanelGrid::valueWidth() const {
    int width = 0;
    for (size_t i = 1; i < columns().size(); ++i)
        width = std::max(width, columns()[i].usualWidth(fontMetrics()));
    // One width serves all values, so that their boxes line up; the four digits are slack.
    return width + fontMetrics().horizontalAdvance("0000");
}

void PanelGrid::paintLine(QPainter& painter, int line) const {
    const auto [text, background] = coloursOf(line);
    const QRect panel = lineArea(line).adjusted(2, 2, -2, -2);
    const int unit = fontMetrics().height(), gap = unit / 2;
    // An invalid colour means that the line has none of its own, and the palette's is used.
    painter.fillRect(panel, background.isValid() ? background : palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    // A thin outline reaches one pixel beyond the width and height of its rectangle, hence the
    // adjustment.
    painter.drawRect(panel.adjusted(0, 0, -1, -1));

    const QStringList& cells = lines()[line].cells;
    const QColor ink = text.isValid() ? text : palette().color(QPalette::Text);
    // One half is for the titles, the other for the values.
    const int valuesWidth = valueWidth() * 2;
    // The three gaps stand left of the text, between text and values, and right of the values.
    const QRect memo(panel.left() + gap, panel.top() + gap, panel.width() - valuesWidth - 3 * gap,
                     panel.height() - 2 * gap);
    painter.fillRect(memo, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(memo.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Text));
    // A text too long for its box is cut inside the frame; the clip must go again before the
    // values are drawn.
    painter.setClipRect(memo.adjusted(1, 1, -1, -1));
    painter.drawText(memo.adjusted(gap, 2, -gap, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cells.front());
    painter.setClipping(false);

    const int left = memo.right() + gap;
    // The test avoids a division by zero when the text is the only column. A panel 132 high with a
    // gap of 8 and 6 values gives steps of 116 / 6 = 19.
    const int rows = int(columns().size()) - 1, step = rows > 0 ? (panel.height() - 2 * gap) / rows : 0;
    for (int i = 1; i <= rows; ++i) {
        const QRect row(left, panel.top() + gap + (i - 1) * step, valuesWidth, step);
        const QRect label(row.left(), row.top(), row.width() / 2, row.height());
        const QRect value(label.right() + 1, row.top(), row.width() - label.width() - gap, row.height());
        painter.setPen(ink);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, columns()[i].title);
        painter.fillRect(value.adjusted(0, 1, 0, -1), palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(value.adjusted(gap / 2, 0, -gap / 2, 0),
                         int(columns()[i].alignment()) | Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(cells[i], Qt::ElideRight, value.width() - gap));
    }
}

} // namespace ui
