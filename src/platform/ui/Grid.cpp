/*
 * Draws a window of a cursor's rows and keeps it in step with that cursor. Changes only mark the
 * grid stale; catchUp later reads the visible lines into lines_, and painting uses these without
 * touching the table. The user's row moves by key, mouse, wheel and scroll bar end in move, which
 * catches up, moves the cursor and reads again, so the selection is derived from the cursor and
 * never set here. setColumns must come before anything that asks for table(), since that takes the
 * first column's field.
 */
#include "platform/ui/Grid.h"

#include "platform/db/EditLock.h"
#include "platform/system/Messages.h"
#include "platform/ui/GridHeader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace ui {
namespace {

/// A grid with more columns than fit into so many characters scrolls sideways.
constexpr int mostPreferredCharacters = 135;
constexpr int transactionPollMilliseconds = 50;

} // namespace

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent), header_(new GridHeader(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bar reports a new place only when the thumb is released, so dragging does not move the
    // cursor through the rows on the way.
    verticalScrollBar()->setTracking(false);
    catchUpTimer_.setSingleShot(true);
    connect(&catchUpTimer_, &QTimer::timeout, this, &Grid::catchUp);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &Grid::followScrollBar);
    connect(header_, &QHeaderView::sectionResized, this, [this] {
        horizontalScrollBar()->setMaximum(std::max(0, header_->length() - viewport()->width()));
        viewport()->update();
    });
}

Grid::Grid(const Columns& columns, QWidget* parent) : Grid(parent) {
    setColumns(columns);
}

void Grid::hideTitles() {
    showsTitles_ = false;
    header_->hide();
    setViewportMargins(0, 0, 0, 0);
    updateGeometry();
}

void Grid::setColumns(const Columns& columns) {
    columns_ = columns;
    // paintLine looks up a cell for each of the new columns, so lines read for the old ones must
    // be gone before the next paint.
    rows_ = {};
    lines_.clear();
    header_->setColumns(columns);
    setViewportMargins(0, showsTitles_ ? lineHeight() : 0, 0, 0);
    watch_ = table().watch([this](db::Change) { markStale(); });
    markStale();
    updateGeometry();
}

void Grid::colourRows(std::function<RowColours()> colours) {
    colours_ = std::move(colours);
    markStale();
}

void Grid::setPreferredLines(int lines) {
    preferredLines_ = lines;
    updateGeometry();
}

void Grid::allowDelete(Action remove) {
    remove_ = remove ? std::move(remove) : [this] { table().remove(); };
}

QSize Grid::sizeHint() const {
    const int needed = header_->neededWidth();
    // With digits 8 pixels wide the limit is 135 * 8 = 1080: a grid needing 1300 asks for 1080 and
    // adds the height of a sideways bar.
    const int width = std::min(needed, mostPreferredCharacters * fontMetrics().horizontalAdvance('0'));
    const int bar = verticalScrollBar()->sizeHint().width();
    const int height = (int(showsTitles_) + preferredLines_) * lineHeight() + (width < needed ? bar : 0);
    return QSize(width + bar, height) + 2 * QSize(frameWidth(), frameWidth());
}

// ---- Following the cursor

void Grid::markStale() {
    // A change reported during readLines is dropped, or a read that causes one would call for the
    // next without end.
    if (isReading_) return;
    isStale_ = true;
    // However many changes one turn of the event loop brings, they start one timer and lead to one
    // read.
    if (!catchUpTimer_.isActive()) catchUpTimer_.start(0);
}

void Grid::catchUp() {
    // A hidden grid stays stale, and showEvent reads it later.
    if (!isStale_ || isReading_ || columns_.empty() || !isVisible()) return;
    // A progress window turns the event loop in the middle of a transaction, whose rows are not final yet.
    if (sys::MessageHold::isActive()) return catchUpTimer_.start(transactionPollMilliseconds);

    // Cleared first: a listener that changes the table can mark the grid stale again, and a read
    // that fails is not repeated, with its message, until the next change or move.
    isStale_ = false;
    guarded([this] {
        readLines();
        for (const auto& listener : listeners_)
            listener();
    });
}

void Grid::readLines() {
    const QScopedValueRollback reading(isReading_, true);
    rows_.read(table(), wholeLines());

    // One line more than fits, for the strip at the bottom.
    const int end = std::min(rows_.size(), rows_.top() + wholeLines() + 1);
    lines_.clear();
    for (int place = rows_.top(); place < end; ++place) {
        const auto addLine = [this] { lines_.push_back(readLine()); };
        place == rows_.current() ? addLine() : table().peek(rows_.rows()[place], addLine);
        header_->makeRoomFor(lines_.back().cells);
    }

    // Rows are never counted, so the bar spans only those held: in a long table its thumb rests in the middle.
    verticalScrollBar()->setRange(0, rows_.size() > wholeLines() ? rows_.size() - 1 : 0);
    verticalScrollBar()->setPageStep(std::max(1, wholeLines() - 1));
    // Setting the bar emits valueChanged, which followScrollBar ignores while isReading_ is set;
    // otherwise reading would move the cursor.
    verticalScrollBar()->setValue(rows_.current());
    arrange();
}

Grid::Line Grid::readLine() const {
    Line line{.cells = {}, .colours = colours_ ? colours_() : RowColours()};
    for (const Column& column : columns_)
        line.cells << column.field->displayText();
    return line;
}

void Grid::arrange() {
    const QRect area = viewport()->geometry();
    const int headerHeight = viewportMargins().top();
    header_->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
    // Filling changes the header's length, from which the range below is taken, so it comes first.
    header_->fill(area.width());
    horizontalScrollBar()->setRange(0, std::max(0, header_->length() - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(area.width() / 8);
    viewport()->update();
}

void Grid::resizeEvent(QResizeEvent*) {
    arrange();
    markStale();
}

void Grid::showEvent(QShowEvent*) {
    // A shared cursor may have read its row long ago, before another station changed it.
    if (!columns_.empty()) guarded([this] { table().refresh(); });
    markStale();
    catchUp();
}

// ---- The user's moves

void Grid::move(const Action& step) {
    if (columns_.empty() || table().isEditing()) return;
    // The step may count places in rows_, so these must match the table first. The grid is marked
    // stale afterwards even if the step failed or the table reported nothing.
    catchUp();
    guarded(step);
    markStale();
    catchUp();
}

void Grid::moveToFirst() {
    move([this] { table().first(); });
}

void Grid::moveToLast() {
    move([this] { table().last(); });
}

void Grid::moveBy(int rows) {
    move([&] {
        // clamp needs an upper bound not below 0. With 30 rows held and row 27 current, 5 down
        // stops at 29.
        if (rows_.size() == 0) return;
        const int target = std::clamp(rows_.current() + rows, 0, rows_.size() - 1);
        // When another station has deleted that row, the grid only reads afresh.
        table().goTo(rows_.rows()[target].id);
    });
}

void Grid::turnPage(int direction) {
    catchUp();
    // Taken before the move, because selectedLine() speaks of the new row once moveBy has read
    // again.
    rows_.placeCurrentAt(selectedLine());
    moveBy(direction * wholeLines());
}

void Grid::followScrollBar(int place) {
    if (isReading_) return;
    // The bar's ends mean the ends of the table, not of the rows held. With 30 held and row 15
    // current, 29 goes to the last row and 20 moves by 5.
    if (place == 0)
        moveToFirst();
    else if (place == verticalScrollBar()->maximum())
        moveToLast();
    else
        moveBy(place - rows_.current());
}

void Grid::deleteRow() {
    if (table().isEditing() || !table().hasRow()) return;
    if (!sys::ask("Delete record?")) return;
    // Made after the question, so it does not exist while the user thinks, and kept until remove_
    // has returned.
    const db::EditLock notEditedElsewhere(table());
    remove_();
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const bool withControl = event->modifiers().testFlag(Qt::ControlModifier);
    QScrollBar& sideways = *horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up: return moveBy(-1);
    case Qt::Key_Down: return moveBy(1);
    case Qt::Key_PageUp: return withControl ? moveToFirst() : turnPage(-1);
    case Qt::Key_PageDown: return withControl ? moveToLast() : turnPage(1);
    case Qt::Key_Home: return moveToFirst();
    case Qt::Key_End: return moveToLast();
    case Qt::Key_Left: return sideways.triggerAction(QScrollBar::SliderSingleStepSub);
    case Qt::Key_Right: return sideways.triggerAction(QScrollBar::SliderSingleStepAdd);
    case Qt::Key_Delete:
        if (withControl && remove_) guarded([this] { deleteRow(); });
        return;
    default: event->ignore();
    }
}

void Grid::mousePressEvent(QMouseEvent* event) {
    catchUp();
    if (const int line = lineAt(*event); line >= 0) moveBy(line - selectedLine());
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press of the double click has already asked for the move to this row.
    if (event->button() == Qt::LeftButton && lineAt(*event) >= 0) guarded(onDoubleClick_);
}

void Grid::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    if (std::abs(turn.x()) > std::abs(turn.y())) return QAbstractScrollArea::wheelEvent(event);

    // A touch pad turns by fractions of a row.
    wheelTurn_ -= turn.y() * QApplication::wheelScrollLines();
    // A notch of 120 at 3 lines gives 360 and so 3 rows. Two turns of 30 give 90, no row yet, then
    // 180: one row, and 60 are kept.
    const int rows = wheelTurn_ / QWheelEvent::DefaultDeltasPerStep;
    wheelTurn_ %= QWheelEvent::DefaultDeltasPerStep;
    if (rows != 0) moveBy(rows);
}

void Grid::scrollContentsBy(int, int) {
    header_->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}

// ---- Painting, which uses only the lines already read

void Grid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    for (int line = 0; line < int(lines_.size()); ++line)
        paintLine(painter, line);
}

RowColours Grid::coloursOf(int line) const {
    RowColours colours = lines_[line].colours;
    if (line == selectedLine()) {
        const QPalette::ColorGroup group = QPalette::Active;
        // A window keeps its focus widget while another window is active, so the selection stays
        // highlighted behind a dialog.
        const bool isFocused = window()->focusWidget() == this;
        colours.text = palette().color(group, isFocused ? QPalette::HighlightedText : QPalette::Text);
        colours.background = palette().color(group, isFocused ? QPalette::Highlight : QPalette::Midlight);
    }
    return colours;
}

void Grid::paintLine(QPainter& painter, int line) const {
    const auto [text, background] = coloursOf(line);
    const QRect strip = lineArea(line);
    if (background.isValid()) painter.fillRect(strip, background);

    const QColor rule = palette().color(QPalette::Window);
    for (int i = 0; i < int(columns_.size()); ++i) {
        const QRect cell(header_->sectionViewportPosition(i), strip.top(), header_->sectionSize(i), strip.height());
        if (!cell.intersects(strip)) continue;
        painter.setPen(text.isValid() ? text : palette().color(QPalette::Text));
        header_->drawText(painter, cell, i, lines_[line].cells[i]);
        painter.fillRect(cell.right(), cell.top(), 1, cell.height(), rule);
    }
    painter.fillRect(strip.left(), strip.bottom(), strip.width(), 1, rule);
}

QRect Grid::lineArea(int line) const {
    return {0, line * lineHeight(), viewport()->width(), lineHeight()};
}

int Grid::lineHeight() const {
    return fontMetrics().height() * 3 / 2;
}

int Grid::wholeLines() const {
    // At least 1, since paging and the bar's steps count with it even while the viewport is lower
    // than a line.
    return std::max(1, viewport()->height() / lineHeight());
}

/// -1 below the last row.
int Grid::lineAt(const QMouseEvent& event) const {
    const int line = int(event.position().y()) / lineHeight();
    return line < int(lines_.size()) ? line : -1;
}

} // namespace ui
