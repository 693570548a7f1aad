#pragma once

#include "platform/ui/Column.h"
#include "platform/ui/Guard.h"
#include "platform/ui/RowWindow.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QTimer>

#include <functional>

class QPainter;

namespace ui {

class GridHeader;

/// How a row is drawn while it is not the selected one. An invalid colour is the usual one.
struct RowColours {
    QColor text = {};
    QColor background = {};
};

/// Shows the rows of a cursor. The selected row is the cursor's row: move either and the other follows.
/// It follows every change of the rows, order, range and filter by itself, and never edits in place.
class Grid : public QAbstractScrollArea {
public:
    /// A row on the screen.
    struct Line {
        QStringList cells;
        RowColours colours;
    };

    explicit Grid(QWidget* parent = nullptr);
    explicit Grid(const Columns& columns, QWidget* parent = nullptr);

    /// The grid shows the cursor to which these fields belong.
    void setColumns(const Columns& columns);
    /// `colours` reads the cursor's fields, which hold the row being drawn.
    void colourRows(std::function<RowColours()> colours);
    /// How many rows the grid asks its layout for.
    void setPreferredLines(int lines);
    /// Without the row of column titles.
    void hideTitles();

    void onDoubleClick(Action action) { onDoubleClick_ = std::move(action); }
    /// Called whenever the grid has followed its cursor to another row or other values.
    void onChange(Action listener) { listeners_.push_back(std::move(listener)); }
    /// Ctrl+Delete asks, and then runs `remove`; without one it deletes the cursor's row.
    void allowDelete(Action remove = {});

    db::Table& table() const { return columns_.front().field->table(); }
    const Columns& columns() const { return columns_; }
    const std::vector<Line>& lines() const { return lines_; }
    /// Its place in lines(); -1 in an empty grid.
    int selectedLine() const { return rows_.current() - rows_.top(); }
    /// Where a line is drawn in the viewport.
    QRect lineArea(int line) const;
    bool hasRowsBefore() const { return rows_.current() > 0; }
    bool hasRowsAfter() const { return rows_.current() + 1 < rows_.size(); }

    // The user's moves. They do nothing while the row is in edit.
    void moveToFirst();
    void moveToLast();
    /// By at most a screenful.
    void moveBy(int rows);

    /// Follows the cursor now instead of at the next turn of the event loop.
    void catchUp();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    // A grid of another shape draws each row otherwise, in a line of its own height.
    virtual void paintLine(QPainter& painter, int line) const;
    virtual int lineHeight() const;
    /// The colours of a line as it is drawn: those of the selection on the selected one.
    RowColours coloursOf(int line) const;

private:
    void markStale();
    void readLines();
    Line readLine() const;
    void arrange();
    void move(const Action& step);
    void turnPage(int direction);
    void followScrollBar(int place);
    void deleteRow();
    int wholeLines() const;
    int lineAt(const QMouseEvent& event) const;

    GridHeader* header_;
    Columns columns_;
    RowWindow rows_;
    std::vector<Line> lines_;
    int preferredLines_ = 12;
    bool showsTitles_ = true;
    int wheelTurn_ = 0;
    bool isStale_ = false;
    bool isReading_ = false;
    QTimer catchUpTimer_;
    db::Watch watch_;
    std::function<RowColours()> colours_;
    Action onDoubleClick_;
    Action remove_;
    std::vector<Action> listeners_;
};

} // namespace ui
