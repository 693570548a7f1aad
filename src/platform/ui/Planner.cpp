/*
 * Shows consecutive days as columns of half-hour slots, with items laid over them at their times.
 * The first day, the scroll value and the measured row height decide where a cell or an item lies,
 * and painting and mouse hits share that geometry, so a click meets what is drawn. Two choices
 * exist side by side: an item, remembered by its key, and a range of cells within one day, from an
 * anchor to the cursor. Keys and mouse change these and call whichever handlers are set. Title and
 * headers stay fixed above the scrolled part.
 */
#include "platform/ui/Planner.h"

#include "platform/ui/Guard.h"

#include <QBuffer>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>

namespace ui {
namespace {

// A lorry, a building site, a spanner and a flag.
constexpr std::array<const char*, Planner::icons> iconSources = {
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
         <rect x="1" y="4" width="9" height="7" fill="#3d6fb6" stroke="#1c355a" stroke-width="0.8"/>
         <path d="M10 6h3l2 3v2h-5z" fill="#7fa7dc" stroke="#1c355a" stroke-width="0.8"/>
         <circle cx="4" cy="12" r="1.8" fill="#333" stroke="#fff" stroke-width="0.6"/>
         <circle cx="12" cy="12" r="1.8" fill="#333" stroke="#fff" stroke-width="0.6"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
         <path d="M2 15V7l6-5 6 5v8z" fill="#e0a040" stroke="#6b4310" stroke-width="0.8"/>
         <rect x="6" y="9" width="4" height="6" fill="#6b4310"/>
         <path d="M1 7l7-6 7 6" fill="none" stroke="#b02020" stroke-width="1.4"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
         <path d="M11.5 1.5a3.5 3.5 0 0 0-3.3 4.6L2 12.3 3.7 14l6.2-6.2a3.5 3.5 0 0 0 4.6-3.3l-2 2-2-.5-.5-2z"
               fill="#8a8f96" stroke="#30343a" stroke-width="0.8" stroke-linejoin="round"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
         <path d="M3 1v14" stroke="#40302a" stroke-width="1.4"/>
         <path d="M3.7 2h10l-2.5 3.5 2.5 3.5h-10z" fill="#2e9a48" stroke="#145226" stroke-width="0.8"/></svg>)",
};

/// The icon drawn for a place of that size at the screen's pixel ratio, once for each, by Qt's plug-in for such
/// pictures; null when it cannot be drawn.
const QImage& iconDrawing(int icon, QSize size, qreal ratio) {
    // Shared by all planners and kept until the program ends. A std::map does not move its
    // entries, so a returned reference stays valid when further drawings are added.
    static std::map<std::tuple<int, int, int, qreal>, QImage> drawings;
    // A number out of range takes the nearest icon instead of reading past the array.
    icon = std::clamp(icon, 0, Planner::icons - 1);
    const auto [known, isNew] = drawings.try_emplace({icon, size.width(), size.height(), ratio});
    QImage& drawing = known->second;
    // A drawing that failed stays in the map as a null image and is not tried again.
    if (isNew && !size.isEmpty()) {
        QByteArray source(iconSources[size_t(icon)]);
        QBuffer device(&source);
        QImageReader reader(&device, "svg");
        // Drawn in device pixels: a place of 14 at a ratio of 1.5 gets 21 pixels, and the ratio
        // set on the image brings it back to 14 when painted.
        reader.setScaledSize((QSizeF(size) * ratio).toSize());
        drawing = reader.read();
        drawing.setDevicePixelRatio(ratio);
    }
    return drawing;
}

int minutesOf(const QTime& time) {
    return time.hour() * 60 + time.minute();
}

/// The minutes of the day that the item covers on the day of its start.
std::pair<int, int> spanOf(const PlannerItem& item) {
    const int start = minutesOf(item.start.time());
    // An item that runs past midnight is cut at 1440, the end of its first day.
    int end = item.end.date() > item.start.date() ? 24 * 60 : minutesOf(item.end.time());
    // A missing end, or one not after the start, counts as half an hour: 10:00 to 10:00 covers 600
    // to 630. Near midnight it is cut, so 23:45 without an end covers 1425 to 1440.
    if (!item.end.isValid() || end <= start) end = std::min(start + 30, 24 * 60);
    return {start, end};
}

/// How far the slanting and turned-down edges of a frame reach in.
double cutOf(const QRectF& rect, double unit) {
    // The limits by height and width keep opposite cuts from crossing. A frame 100 wide and 20
    // high with a unit of 8 gives min(10, 25, 8) = 8.
    return std::min({rect.height() / 2, rect.width() / 4, unit});
}

QPainterPath shapeOf(PlannerItem::Frame frame, const QRectF& rect, double unit) {
    QPainterPath path;
    const double cut = cutOf(rect, unit);
    const double left = rect.left(), right = rect.right(), top = rect.top(), bottom = rect.bottom();
    switch (frame) {
    case PlannerItem::Frame::Rectangle: path.addRect(rect); break;
    case PlannerItem::Frame::Rounded: path.addRoundedRect(rect, cut, cut); break;
    case PlannerItem::Frame::Hexagon:
        path.addPolygon(QPolygonF({{left + cut, top},
                                   {right - cut, top},
                                   {right, rect.center().y()},
                                   {right - cut, bottom},
                                   {left + cut, bottom},
                                   {left, rect.center().y()}}));
        // addPolygon leaves the outline open, and the last side would be missing when the path is
        // stroked.
        path.closeSubpath();
        break;
    case PlannerItem::Frame::Note:
        path.addPolygon(
            QPolygonF({{left, top}, {right - cut, top}, {right, top + cut}, {right, bottom}, {left, bottom}}));
        path.closeSubpath();
        break;
    }
    return path;
}

QColor textColourOn(const QColor& background) {
    // The weights follow how bright each channel looks to the eye. Pure yellow gives 0.886 and
    // gets black text, pure blue gives 0.114 and gets white.
    const double luminance = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luminance > 0.5 ? Qt::black : Qt::white;
}

QString timeText(const PlannerItem& item) {
    // Shows the times as stored, not the span that spanOf puts in place of a missing or early end.
    return item.start.time().toString("hh:mm") + "-" + item.end.time().toString("hh:mm");
}

} // namespace

Planner::Planner(QWidget* parent) : QAbstractScrollArea(parent), first_(QDate::currentDate()) {
    setFocusPolicy(Qt::StrongFocus);
    // The columns divide the width of the view among them, so there is nothing to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Must come before any use of the geometry, which divides by the row height measured here.
    measure();
    cursorSlot_ = anchorSlot_ = workFirst_;
}

void Planner::setTitle(const QString& title) {
    title_ = title;
    viewport()->update();
}

void Planner::setFirstDay(QDate first) {
    // The chosen item and cells stay as they are and onTurn is not called, unlike in turn().
    first_ = first;
    viewport()->update();
}

void Planner::setHeaders(const QStringList& headers) {
    headers_ = headers;
    viewport()->update();
}

void Planner::setWorkingTime(int firstSlot, int lastSlot) {
    // Both slots are inclusive: 14 and 31 shade the time from 7:00 to 16:00.
    workFirst_ = firstSlot;
    workLast_ = lastSlot;
    // Only a cursor that has not been used yet moves to the start of work.
    if (!hasCells_) cursorSlot_ = anchorSlot_ = std::clamp(firstSlot, 0, halfHours - 1);
    // The range must be current before the value is set, since the scroll bar cuts a value to its
    // range.
    updateScrollBar();
    verticalScrollBar()->setValue(std::clamp(firstSlot, 0, halfHours - 1) * rowHeight());
    viewport()->update();
}

void Planner::setItems(std::vector<PlannerItem> items) {
    // Pointers to the former items end here, which is why the choice is held as a key.
    items_ = std::move(items);
    // The chosen item may be absent from the new list; its key is then forgotten.
    if (!chosenItem()) chosen_.clear();
    viewport()->update();
}

const PlannerItem* Planner::chosenItem() const {
    if (chosen_.isEmpty()) return nullptr;
    // If several items share the key, the first one counts. The pointer holds until the next
    // setItems().
    const auto found = std::ranges::find(items_, chosen_, &PlannerItem::key);
    return found == items_.end() ? nullptr : &*found;
}

void Planner::choose(const QString& key) {
    // No check is made here: a key without an item stays until the next setItems(), and
    // chosenItem() gives null meanwhile.
    chosen_ = key;
    viewport()->update();
}

std::optional<PlannerCells> Planner::chosenCells() const {
    if (!hasCells_) return std::nullopt;
    // The anchor may lie on either side of the cursor. Cursor 17 and anchor 20 give the slots 17
    // to 20, both included.
    return PlannerCells{first_.addDays(cursorDay_), std::min(cursorSlot_, anchorSlot_),
                        std::max(cursorSlot_, anchorSlot_)};
}

// ---- Geometry

int Planner::titleHeight() const {
    return fontMetrics().height() * 2;
}

int Planner::headerHeight() const {
    return fontMetrics().height() + fontMetrics().height() / 2;
}

void Planner::measure() {
    rulerWidth_ = fontMetrics().horizontalAdvance("00:00") + fontMetrics().height();
    rowHeight_ = fontMetrics().height() + fontMetrics().height() / 4;
    // The scroll range is counted in rows of the new height.
    updateScrollBar();
}

void Planner::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // The sizes are stored, not computed at each use, so a new font must be measured.
    if (event->type() == QEvent::FontChange) measure();
}

double Planner::columnWidth() const {
    // At least one pixel, for cellAt() divides by it and the view may be narrower than the ruler.
    return std::max(1.0, double(viewport()->width() - rulerWidth()) / days);
}

QRect Planner::cellRect(int day, int slot) const {
    const int left = rulerWidth() + int(day * columnWidth());
    // Each edge is rounded from its exact place, so neighbouring columns meet without gaps. A
    // width of 100.6 puts the edges at 100, 201 and 301.
    const int right = rulerWidth() + int((day + 1) * columnWidth());
    return {left, top() + slot * rowHeight() - verticalScrollBar()->value(), right - left, rowHeight()};
}

int Planner::dayOf(const PlannerItem& item) const {
    // Negative for an item before the first day, and beyond the last column for a later one; such
    // items match no day shown.
    return int(first_.daysTo(item.start.date()));
}

std::vector<Planner::Placed> Planner::placed() const {
    // Worked out afresh at each call, by day and then by start, which is also the order of
    // painting. The entries point into items_ and must not outlive it.
    std::vector<Placed> result;
    for (int day = 0; day < days; ++day) {
        std::vector<const PlannerItem*> ofDay;
        for (const PlannerItem& item : items_)
            if (dayOf(item) == day) ofDay.push_back(&item);
        // Stable, so items with the same start keep their order from items_ and do not swap lanes
        // between repaints.
        std::ranges::stable_sort(ofDay, {}, [](const PlannerItem* item) { return spanOf(*item).first; });

        // Items that overlap, directly or through others, share the day's width in lanes.
        size_t clusterStart = result.size();
        // Below any start, so the first item opens a cluster; closing the empty one before it
        // changes nothing.
        int clusterEnd = -1;
        std::vector<int> laneEnds;
        std::vector<int> lanes;
        // The width of a lane is known only when its cluster is complete, so left edge and width
        // are filled in here. Items at 8:00-10:00, 9:00-11:00 and 10:00-12:00 form one cluster of
        // two lanes: the third overlaps the second, yet takes the lane that the first has left.
        const auto closeCluster = [&] {
            const double width = columnWidth() / std::max<size_t>(1, laneEnds.size());
            for (size_t i = clusterStart; i < result.size(); ++i) {
                const QRect cell = cellRect(day, 0);
                // lanes starts anew with each cluster while result runs on, hence the two
                // different indices.
                const int left = cell.left() + int(lanes[i - clusterStart] * width);
                result[i].rect.setLeft(left);
                result[i].rect.setWidth(int(width));
            }
            clusterStart = result.size();
            laneEnds.clear();
            lanes.clear();
        };
        for (const PlannerItem* item : ofDay) {
            const auto [start, end] = spanOf(*item);
            // An item that starts just when the cluster ends does not overlap it and gets the full
            // width again.
            if (start >= clusterEnd) closeCluster();
            // The first lane that is free by then is used again; a new one is added only when all
            // are taken.
            auto lane = std::ranges::find_if(laneEnds, [start = start](int laneEnd) { return laneEnd <= start; });
            if (lane == laneEnds.end()) lane = laneEnds.insert(laneEnds.end(), end);
            *lane = end;
            lanes.push_back(int(lane - laneEnds.begin()));
            clusterEnd = std::max(clusterEnd, end);
            // Multiplied before dividing, so that starts within a slot keep their place: minute
            // 615 with rows of 20 lies at 410.
            const int y = top() + start * rowHeight() / 30 - verticalScrollBar()->value();
            // Even a very short item is one row high, which its icon and caption need.
            result.push_back({item, QRect(0, y, 0, std::max(rowHeight(), (end - start) * rowHeight() / 30))});
        }
        closeCluster();
    }
    return result;
}

QRect Planner::itemRect(const PlannerItem& item) const {
    for (const Placed& each : placed())
        if (each.item == &item) return each.rect;
    return {};
}

QRect Planner::iconRect(const PlannerItem& item) const {
    return iconRect(item, itemRect(item));
}

QRect Planner::iconRect(const PlannerItem& item, const QRect& rect) const {
    // Leaves three pixels above and below within the first row of the item.
    const int side = rowHeight() - 6;
    // Clear of the slanting edge of a hexagon.
    const int indent = item.frame == PlannerItem::Frame::Hexagon ? fontMetrics().height() / 2 : 0;
    return {rect.left() + 4 + indent, rect.top() + 3, side, side};
}

const PlannerItem* Planner::itemAt(QPoint point) const {
    // Items scrolled up behind the title and headers cannot be hit there.
    if (point.y() < top()) return nullptr;
    const std::vector<Placed> all = placed();
    // The last drawn lies on top.
    for (auto each = all.rbegin(); each != all.rend(); ++each)
        if (each->rect.adjusted(0, 0, -3, -3).contains(point)) return each->item;
    return nullptr;
}

std::optional<std::pair<int, int>> Planner::cellAt(QPoint point) const {
    if (point.y() < top() || point.x() < rulerWidth()) return std::nullopt;
    const int day = int((point.x() - rulerWidth()) / columnWidth());
    // With rows of 20 and a scroll value of 280, a point 50 below the headers gives 330 / 20 = 16,
    // the slot of 8:00.
    const int slot = (point.y() - top() + verticalScrollBar()->value()) / rowHeight();
    // The view may reach past the last slot, and rounding may carry a point past the last day.
    if (day >= days || slot >= halfHours) return std::nullopt;
    return std::pair(day, slot);
}

QSize Planner::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // Room for the caption of an item, such as "08:00-09:30 Stavba Sever".
    const int column = metrics.horizontalAdvance("00:00-00:00 Stavba Sever") + metrics.height() * 2;
    // Asks for 24 of the half-hour rows, that is twelve hours; the rest is scrolled to.
    return {rulerWidth() + days * column + verticalScrollBar()->sizeHint().width(), top() + 24 * rowHeight()};
}

void Planner::updateScrollBar() {
    const int shown = std::max(0, viewport()->height() - top());
    // With a view taller than all rows the range is empty.
    verticalScrollBar()->setRange(0, std::max(0, halfHours * rowHeight() - shown));
    verticalScrollBar()->setPageStep(shown);
    verticalScrollBar()->setSingleStep(rowHeight());
}

void Planner::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

// ---- Painting

void Planner::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(viewport()->rect(), palette().base());

    painter.save();
    // Rows and items scrolled partly out of view would otherwise paint over the title and headers.
    painter.setClipRect(QRect(0, top(), viewport()->width(), viewport()->height() - top()));
    paintGrid(painter);
    // Later items cover earlier ones, and itemAt() searches backwards to match.
    for (const Placed& each : placed())
        paintItem(painter, each);
    painter.restore();
    paintFrame(painter);
}

void Planner::paintGrid(QPainter& painter) const {
    const std::optional<PlannerCells> cells = chosenCells();
    const QColor working(255, 250, 222), free(236, 236, 236), chosen = palette().highlight().color().lighter(160);
    const QColor halfLine(216, 216, 216), hourLine(170, 170, 170);
    for (int slot = 0; slot < halfHours; ++slot) {
        for (int day = 0; day < days; ++day) {
            // The range lies in the cursor's day alone, so the same slots of other days keep their
            // own colour.
            const bool isChosen = cells && day == cursorDay_ && slot >= cells->first && slot <= cells->last;
            const bool isWorking = slot >= workFirst_ && slot <= workLast_;
            painter.fillRect(cellRect(day, slot), isChosen ? chosen : isWorking ? working : free);
        }
        const QRect row = cellRect(0, slot);
        painter.setPen(slot % 2 ? halfLine : hourLine);
        painter.drawLine(0, row.bottom(), viewport()->width(), row.bottom());
        // Even slots begin an hour: slot 16 is labelled 8:00, slot 17 has no label.
        if (slot % 2 == 0) {
            painter.setPen(palette().text().color());
            const QRect ruler(0, row.top(), rulerWidth() - fontMetrics().height() / 3, row.height());
            painter.drawText(ruler, Qt::AlignRight | Qt::AlignVCenter, QTime(slot / 2, 0).toString("H:mm"));
        }
    }
    painter.setPen(hourLine);
    for (int day = 0; day <= days; ++day) {
        // The closing line has no cell to its right and stands on the last pixel of the view.
        const int x = day < days ? cellRect(day, 0).left() : viewport()->width() - 1;
        painter.drawLine(x, top(), x, viewport()->height());
    }
}

void Planner::paintItem(QPainter& painter, const Placed& placed) const {
    const PlannerItem& item = *placed.item;
    const double unit = fontMetrics().height() / 2.0;
    const int shadow = std::max(2, fontMetrics().height() / 6);
    // The body gives up the width of its shadow, so that the shadow stays within the item's place.
    const QRectF body = QRectF(placed.rect).adjusted(2, 1, -2.0 - shadow, -1.0 - shadow);
    const QPainterPath path = shapeOf(item.frame, body, unit);

    painter.fillPath(path.translated(shadow, shadow), QColor(0, 0, 0, 80));
    painter.fillPath(path, item.colour);

    painter.save();
    // Intersecting keeps the clip set by paintEvent(); replacing it would let a scrolled item
    // paint over the headers.
    painter.setClipPath(path, Qt::IntersectClip);
    const QRectF bar(body.left(), body.top(), body.width(), rowHeight() - 1);
    painter.fillRect(bar, item.colour);
    painter.setPen(item.colour.darker(160));
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    const QRect icon = iconRect(item, placed.rect);
    painter.drawImage(QPointF(icon.topLeft()),
                      iconDrawing(item.icon, icon.size(), painter.device()->devicePixelRatio()));

    painter.setPen(textColourOn(item.colour));
    const QRectF caption(QPointF(icon.left() + icon.width() + 6, bar.top()), QPointF(bar.right() - unit, bar.bottom()));
    // The caption is shortened at its end, so the times, which come first, survive longest in a
    // narrow lane.
    const QString captionText = item.timeOnly ? timeText(item) : timeText(item) + " " + item.title;
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(captionText, Qt::ElideRight, int(caption.width())));
    // Clear of the slanting edges of a hexagon.
    const double indent = item.frame == PlannerItem::Frame::Hexagon ? cutOf(body, unit) : unit / 2;
    const QRectF text = body.adjusted(indent, bar.height() + 1, -indent, 0);
    painter.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, item.text);
    // The clip has to go before the outline is drawn, or it would cut off the outer half of the
    // pen.
    painter.restore();

    const bool isChosen = item.key == chosen_;
    painter.setPen(QPen(isChosen ? palette().highlight().color() : item.colour.darker(200), isChosen ? 2.5 : 1));
    painter.drawPath(path);
    if (item.frame == PlannerItem::Frame::Note) {
        const double cut = cutOf(body, unit);
        // The two lines complete the turned-down corner that the outline of a note leaves out.
        painter.drawLine(QPointF(body.right() - cut, body.top()), QPointF(body.right() - cut, body.top() + cut));
        painter.drawLine(QPointF(body.right() - cut, body.top() + cut), QPointF(body.right(), body.top() + cut));
    }
}

void Planner::paintFrame(QPainter& painter) const {
    const QRect title(0, 0, viewport()->width(), titleHeight());
    painter.fillRect(title, palette().window());
    QTextDocument text;
    text.setDefaultFont(font());
    // The title may hold markup, which a plain drawText() would show as characters.
    text.setHtml(title_);
    // The width must be set before the height is asked for, since it decides how the title wraps.
    text.setTextWidth(title.width());
    text.setDefaultTextOption(QTextOption(Qt::AlignCenter));
    painter.save();
    painter.translate(0, (title.height() - text.size().height()) / 2);
    text.drawContents(&painter);
    painter.restore();

    const QRect header(0, titleHeight(), viewport()->width(), headerHeight());
    painter.fillRect(header, palette().button());
    painter.setPen(palette().mid().color());
    painter.drawLine(header.topLeft(), header.topRight());
    painter.drawLine(header.bottomLeft(), header.bottomRight());
    for (int day = 0; day < days; ++day) {
        // Only the horizontal place of the cell is used, as its vertical one moves with scrolling.
        const QRect column(cellRect(day, 0).left(), header.top(), cellRect(day, 0).width(), header.height());
        painter.setPen(palette().mid().color());
        painter.drawLine(column.topLeft(), column.bottomLeft());
        painter.setPen(palette().buttonText().color());
        // value() gives an empty text for a day without a header.
        painter.drawText(column, Qt::AlignCenter,
                         fontMetrics().elidedText(headers_.value(day), Qt::ElideRight, column.width() - 4));
    }
}

// ---- Input

void Planner::moveCursor(int day, int slot, bool widen) {
    const int previousDay = cursorDay_, previousSlot = cursorSlot_;
    // Remembers whether cells were chosen before this move, for the choice of anchor below. With
    // the cursor on slot 16 and nothing chosen, Shift and Down give cursor 17 and anchor 16, so
    // both slots are chosen.
    const bool hadCells = std::exchange(hasCells_, true);
    // At the edge the cursor stops; it does not turn to the next period.
    cursorDay_ = std::clamp(day, 0, days - 1);
    cursorSlot_ = std::clamp(slot, 0, halfHours - 1);
    // The first widening starts from the cell where the cursor stood, though it was not chosen yet.
    if (!widen || cursorDay_ != previousDay)
        anchorSlot_ = cursorSlot_;
    else if (!hadCells)
        anchorSlot_ = previousSlot;
    // The item follows the cursor, so the keys for editing and deleting act on what lies there.
    chooseUnderCursor();
    showCursor();
}

void Planner::chooseUnderCursor() {
    chosen_.clear();
    const int minute = cursorSlot_ * 30;
    for (const PlannerItem& item : items_) {
        const auto [start, end] = spanOf(item);
        // Touching ends do not count: slot 17 covers 510 to 540, so an item that ends at 510 is
        // not met. Of several items in the slot, the last in items_ is taken.
        if (dayOf(item) == cursorDay_ && start < minute + 30 && end > minute) chosen_ = item.key;
    }
}

void Planner::showCursor() {
    const QRect cell = cellRect(cursorDay_, cursorSlot_);
    QScrollBar& bar = *verticalScrollBar();
    // top() is where the rows begin, so a cell behind the headers counts as out of view.
    if (cell.top() < top()) bar.setValue(bar.value() - (top() - cell.top()));
    if (cell.bottom() > viewport()->height()) bar.setValue(bar.value() + cell.bottom() - viewport()->height() + 1);
    viewport()->update();
}

void Planner::turn(int weeks) {
    first_ = first_.addDays(days * weeks);
    chosen_.clear();
    // Called after first_ has moved, so the handler finds the new period when it fetches items.
    if (onTurn) onTurn(weeks);
    viewport()->update();
}

void Planner::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    // A handler may replace the items and so end this pointer; each case below calls its handler
    // last.
    const PlannerItem* item = chosenItem();
    guarded([&] {
        switch (event->key()) {
        case Qt::Key_Up: return moveCursor(cursorDay_, cursorSlot_ - 1, shift);
        case Qt::Key_Down: return moveCursor(cursorDay_, cursorSlot_ + 1, shift);
        // Shift is ignored here, because a range cannot span days.
        case Qt::Key_Left: return control ? turn(-1) : moveCursor(cursorDay_ - 1, cursorSlot_, false);
        case Qt::Key_Right: return control ? turn(1) : moveCursor(cursorDay_ + 1, cursorSlot_, false);
        case Qt::Key_Insert:
            // Without chosen cells the handler still runs and receives nothing.
            if (onInsert) onInsert(chosenCells());
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (item && onEdit) onEdit(*item);
            return;
        case Qt::Key_Delete:
            if (item && onDelete) onDelete(*item);
            return;
        case Qt::Key_Space:
            if (item && onIcon) onIcon(*item);
            return;
        case Qt::Key_Menu:
            // The key has no mouse position to offer, so the menu opens at the middle of the item.
            if (item && onMenu) onMenu(*item, viewport()->mapToGlobal(itemRect(*item).center()));
            return;
        default: QAbstractScrollArea::keyPressEvent(event);
        }
    });
}

void Planner::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const PlannerItem* item = itemAt(point);
    const std::optional<std::pair<int, int>> cell = cellAt(point);
    guarded([&] {
        if (item) {
            // The chosen cells stay as they were.
            chosen_ = item->key;
            viewport()->update();
            if (event->button() == Qt::RightButton && onMenu) onMenu(*item, event->globalPosition().toPoint());
            // One event carries one button, so this does not read the item after onMenu, which may
            // have replaced the items.
            if (event->button() == Qt::LeftButton && iconRect(*item).contains(point) && onIcon) onIcon(*item);
            return;
        }
        // A press on the headers or the ruler changes nothing.
        if (!cell) return;
        const std::optional<PlannerCells> cells = chosenCells();
        const bool inChosen =
            cells && cell->first == cursorDay_ && cell->second >= cells->first && cell->second <= cells->last;
        if (event->button() == Qt::RightButton) {
            // A right click inside the chosen range keeps it, so that a new item can fill several
            // slots; elsewhere it first chooses the cell under the mouse.
            if (!inChosen) moveCursor(cell->first, cell->second, false);
            if (onInsert) onInsert(chosenCells());
        } else if (event->button() == Qt::LeftButton) {
            moveCursor(cell->first, cell->second, event->modifiers() & Qt::ShiftModifier);
        }
    });
}

void Planner::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !hasCells_) return;
    const std::optional<std::pair<int, int>> cell = cellAt(event->position().toPoint());
    // The anchor stays where the press put it, and a drag into another day is ignored.
    if (cell && cell->first == cursorDay_ && cell->second != cursorSlot_) {
        cursorSlot_ = cell->second;
        viewport()->update();
    }
}

void Planner::mouseDoubleClickEvent(QMouseEvent* event) {
    const PlannerItem* item = itemAt(event->position().toPoint());
    // Qt sends this in place of the second press, so the first press has already chosen the item.
    if (item && event->button() == Qt::LeftButton && onEdit) guarded([&] { onEdit(*item); });
}

} // namespace ui
