#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QDateTime>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

/// Something planned on the board: a span of one day with a caption bar, an icon and a frame.
struct PlannerItem {
    enum class Frame { Rectangle, Rounded, Hexagon, Note }; /// Note: a sheet with its top right corner turned down

    QString key;
    QDateTime start;
    QDateTime end; ///< an end before the start is drawn one half hour long
    QString title;
    QString text;
    QColor colour{Qt::yellow}; ///< of the item and of its caption bar
    int icon = 0;              ///< one of `Planner::icons`
    Frame frame = Frame::Rectangle;
    bool timeOnly = false; ///< the caption shows the time alone, without the title
};

/// Chosen cells: half hours `first` to `last` of one day, both included.
struct PlannerCells {
    QDate day;
    int first = 0;
    int last = 0;
};

/// A board of seven days side by side, each of 48 half hours beside a ruler of the time, below a title line.
///
/// It shows the items that it is given and tells of what the user asks for; it changes no item itself. By keys: the
/// arrows move over the cells (Shift widens the choice along the day) and an item under the cell is chosen; Insert
/// asks for a new item, Enter (or a double click) for its editor, Delete for its deletion, Space for its next icon,
/// the menu key (or a right click) for its menu; Ctrl+Right and Ctrl+Left turn to the next and the previous week.
class Planner : public QAbstractScrollArea {
public:
    static constexpr int days = 7;
    static constexpr int halfHours = 48;
    static constexpr int icons = 4;

    explicit Planner(QWidget* parent);

    /// Rich text, such as "<b>Plán</b>".
    void setTitle(const QString& title);
    /// Turns to the seven days from `first`; the headers stay until they are set.
    void setFirstDay(QDate first);
    QDate firstDay() const { return first_; }
    void setHeaders(const QStringList& headers);
    QStringList headers() const { return headers_; }
    /// Shaded on every day.
    void setWorkingTime(int firstSlot, int lastSlot);

    void setItems(std::vector<PlannerItem> items);
    const std::vector<PlannerItem>& items() const { return items_; }
    /// Null when no item is chosen.
    const PlannerItem* chosenItem() const;
    void choose(const QString& key);
    /// None until the user has chosen some.
    std::optional<PlannerCells> chosenCells() const;

    // ---- What the user asks for
    std::function<void(std::optional<PlannerCells>)> onInsert; ///< Insert, or a right click on free cells
    std::function<void(const PlannerItem&)> onEdit;
    std::function<void(const PlannerItem&)> onDelete;
    std::function<void(const PlannerItem&)> onIcon;
    std::function<void(const PlannerItem&, QPoint globalPosition)> onMenu;
    /// The days have been turned by `weeks`; the receiver sets the items and headers of the new week.
    std::function<void(int weeks)> onTurn;

    // ---- Where things are drawn, in the viewport
    QRect cellRect(int day, int slot) const;
    QRect itemRect(const PlannerItem& item) const;
    QRect iconRect(const PlannerItem& item) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Placed {
        const PlannerItem* item;
        QRect rect;
    };

    int titleHeight() const;
    int headerHeight() const;
    int rulerWidth() const { return rulerWidth_; }
    int rowHeight() const { return rowHeight_; }
    void measure();
    QRect iconRect(const PlannerItem& item, const QRect& itemRect) const;
    int top() const { return titleHeight() + headerHeight(); }
    double columnWidth() const;
    int dayOf(const PlannerItem& item) const;
    std::vector<Placed> placed() const;
    const PlannerItem* itemAt(QPoint point) const;
    std::optional<std::pair<int, int>> cellAt(QPoint point) const;
    void moveCursor(int day, int slot, bool widen);
    void chooseUnderCursor();
    void showCursor();
    void turn(int weeks);
    void updateScrollBar();
    void paintGrid(QPainter& painter) const;
    void paintItem(QPainter& painter, const Placed& placed) const;
    void paintFrame(QPainter& painter) const;

    int rulerWidth_ = 0;
    int rowHeight_ = 0;
    QString title_;
    QDate first_;
    QStringList headers_;
    int workFirst_ = 16;
    int workLast_ = 40;
    std::vector<PlannerItem> items_;
    QString chosen_;
    bool hasCells_ = false;
    int cursorDay_ = 0;
    int cursorSlot_ = 16;
    int anchorSlot_ = 16;
};

} // namespace ui
