/*
 * Paints the pages of a document as one vertical strip, with the scroll bars as the only record of
 * the position. The zoom gives the paper size in pixels, and the paper size gives the pitch, the
 * distance from one page to the next, through which scroll values and page numbers are converted.
 * A change of zoom or of view size must therefore refit the scroll bars. The document is held by
 * reference and must outlive the view.
 */
#include "platform/ui/PageView.h"

#include "platform/print/Painting.h"

#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace ui {
namespace {

constexpr int gap = 12; ///< around each page
constexpr int zoomStep = 25, leastZoom = 25, mostZoom = 400;
constexpr double shareOfScreen = 0.8;

} // namespace

PageView::PageView(QWidget* parent, const print::Document& document)
    : QAbstractScrollArea(parent), document_(document) {}

int PageView::pageCount() const {
    return int(document_.pages.size());
}

int PageView::page() const {
    // Takes the page at the middle of the view, or half a pitch down if the view is taller than
    // that. With a pitch of 1000 and a view of 600, a scroll value of 700 gives (700 + 300) / 1000
    // = 1, the second page.
    return std::min((verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2) / pitch(),
                    pageCount() - 1);
}

void PageView::showPage(int page) {
    verticalScrollBar()->setValue(std::clamp(page, 0, pageCount() - 1) * pitch());
}

void PageView::zoomBy(int steps) {
    // The position is kept in pages, for its pixels change with the zoom.
    const double pagesAbove = double(verticalScrollBar()->value()) / pitch();
    zoom_ = std::clamp(zoom_ + steps * zoomStep, leastZoom, mostZoom);
    // The new range must be set first, or the scroll bar would cut the new value to the old range.
    fitScrollBars();
    verticalScrollBar()->setValue(qRound(pagesAbove * pitch()));
    // The scroll value may stay the same, at 0 for instance, and then no scrolling would cause the
    // repaint and the call of changed_.
    scrollContentsBy(0, 0);
}

QSize PageView::sizeHint() const {
    const int around = 2 * (gap + frameWidth());
    const QSize whole = paperSize() + QSize(around + verticalScrollBar()->sizeHint().width(), around);
    const QSize room = screen()->availableSize();
    return whole.boundedTo({room.width() - 2 * around, int(room.height() * shareOfScreen)});
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    // Paper narrower than the view is centred; wider paper starts at the gap and moves with the
    // scroll bar.
    const int left = std::max(gap, (viewport()->width() - paperSize().width()) / 2) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    const int last = std::min((scrolled + viewport()->height()) / pitch(), pageCount() - 1);
    for (int page = scrolled / pitch(); page <= last; ++page) {
        const QRect paper({}, paperSize());
        painter.setTransform(QTransform::fromTranslate(left, gap + page * pitch() - scrolled));
        // Set after the transform, so the clip is in the page's own coordinates and cuts what
        // would run off the paper.
        painter.setClipRect(paper);
        painter.fillRect(paper, Qt::white);
        print::paintPage(painter, document_.pages[page], dotsPerCentimetre());
    }
}

void PageView::resizeEvent(QResizeEvent*) {
    fitScrollBars();
}

void PageView::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(event);
    // A purely sideways turn has no vertical part and leaves the zoom alone.
    if (const int turn = event->angleDelta().y()) zoomBy(turn > 0 ? 1 : -1);
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    if (changed_) changed_();
}

double PageView::dotsPerCentimetre() const {
    return logicalDpiX() / print::centimetresPerInch * zoom_ / 100;
}

QSize PageView::paperSize() const {
    return (document_.paper * dotsPerCentimetre()).toSize();
}

int PageView::pitch() const {
    return paperSize().height() + gap;
}

void PageView::fitScrollBars() {
    const QSize view = viewport()->size();
    const auto fit = [this](QScrollBar& bar, int maximum, int pageStep) {
        // The maximum is negative when everything fits, and the range is then empty.
        bar.setRange(0, std::max(maximum, 0));
        bar.setPageStep(pageStep);
        bar.setSingleStep(qRound(dotsPerCentimetre()));
    };
    fit(*horizontalScrollBar(), paperSize().width() + 2 * gap - view.width(), view.width());
    // Even the last page can come to the top, so that small pages too are turned one by one.
    fit(*verticalScrollBar(), (pageCount() - 1) * pitch() + std::max(pitch() + gap - view.height(), 0), view.height());
}

} // namespace ui
