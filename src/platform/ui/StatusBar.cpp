/*
 * Shows a text, two lock keys and a clock in panes, and polls keys and time from one timer. The
 * panes come from the member initialisers, so they exist before the constructor calls refresh().
 */
#include "platform/ui/StatusBar.h"

#include "platform/system/Clock.h"
#include "platform/text/Dates.h"
#include "platform/ui/LockKeys.h"

#include <QLabel>

namespace ui {
namespace {

constexpr std::chrono::milliseconds refreshInterval{250};

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    refresh();
    startTimer(refreshInterval);
}

void StatusBar::setText(const QString& text) {
    text_->setText(text);
}

void StatusBar::timerEvent(QTimerEvent*) {
    refresh();
}

QLabel* StatusBar::addPane(const QString& text, int stretch) {
    auto* pane = new QLabel(text);
    // A text with tags in it is shown literally, not as rich text.
    pane->setTextFormat(Qt::PlainText);
    const int gap = fontMetrics().averageCharWidth();
    pane->setContentsMargins(gap, 0, gap, 0);
    addPermanentWidget(pane, stretch);
    return pane;
}

void StatusBar::refresh() {
    const LockKeys keys = lockKeys();
    // A lock that is off shows as a disabled caption.
    capsLock_->setEnabled(keys.capsLock);
    numLock_->setEnabled(keys.numLock);
    clock_->setText(text::time(sys::now().time()));
}

} // namespace ui
