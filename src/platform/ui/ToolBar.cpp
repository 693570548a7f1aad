#include "platform/ui/ToolBar.h"

#include <QLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ui {
namespace {

constexpr auto ellipsis = u'…';

/// All as wide as the widest where the room allows it. In less, each keeps its own width, and where even that is too
/// much, the widest are narrowed to a common width until they fit.
std::vector<int> widthsIn(const std::vector<int>& buttons, int room) {
    const int widest = std::ranges::max(buttons);
    if (int(buttons.size()) * widest <= room) return std::vector<int>(buttons.size(), widest);
    const auto total = [&buttons](int most) {
        return std::accumulate(buttons.begin(), buttons.end(), 0,
                               [most](int sum, int each) { return sum + std::min(each, most); });
    };
    int most = widest;
    while (most > 0 && total(most) > room)
        --most;
    std::vector<int> widths;
    for (const int each : buttons)
        widths.push_back(std::min(each, most));
    return widths;
}

} // namespace

ToolBar::ToolBar(QWidget* parent) : QToolBar(parent) {}

/// At a fractional scale the window manager may make a window that the bar narrowed a device pixel narrower than it
/// asked for, and the bar would put its last button behind its extension: a spare pixel takes that.
QSize ToolBar::sizeHint() const {
    return QToolBar::sizeHint() + QSize(spare(), 0);
}

int ToolBar::spare() const {
    const qreal scale = devicePixelRatio();
    return !isNarrowed_ || scale == std::floor(scale) ? 0 : 1;
}

bool ToolBar::fitTo(int width) {
    const Measure& natural = measure();
    if (natural.buttons.empty()) return false;
    // The window fits itself at each activation, which mostly finds the room as it was.
    const std::pair<int, qreal> roomAndScale{width, devicePixelRatio()};
    if (fitted_ == roomAndScale) return false;
    fitted_ = roomAndScale;
    const int room = width - natural.rest;
    isNarrowed_ = int(natural.buttons.size()) * std::ranges::max(natural.buttons) > room;
    const std::vector<int> widths = widthsIn(natural.buttons, room - spare());
    const QList<QAction*> commands = actions();
    for (size_t at = 0; at < widths.size(); ++at)
        showIn(*commands[qsizetype(at)], natural.buttons[at], widths[at]);
    layout()->invalidate();
    updateGeometry();
    return true;
}

/// Once, with every label whole and no button widened.
const ToolBar::Measure& ToolBar::measure() {
    if (!measure_.buttons.empty() || actions().isEmpty()) return measure_;
    for (QAction* command : actions())
        measure_.buttons.push_back(widgetForAction(command)->sizeHint().width());
    layout()->invalidate();
    measure_.rest = QToolBar::sizeHint().width() - std::accumulate(measure_.buttons.begin(), measure_.buttons.end(), 0);
    return measure_;
}

/// The longest beginning of the label that fits, marked as cut.
void ToolBar::showIn(QAction& command, int natural, int width) {
    auto* button = static_cast<QToolButton*>(widgetForAction(&command));
    const QString whole = command.text();
    QString shown = whole;
    if (natural > width)
        for (shown.chop(1); !shown.isEmpty(); shown.chop(1)) {
            button->setText(shown + ellipsis);
            if (button->sizeHint().width() <= width) break;
        }
    button->setToolButtonStyle(shown.isEmpty() ? Qt::ToolButtonIconOnly : toolButtonStyle());
    command.setIconText(shown == whole || shown.isEmpty() ? whole : shown + ellipsis);
    button->setText(command.iconText());
    button->setMinimumWidth(width);
}

} // namespace ui
