/*
 * Stacks two arrow buttons and runs a stored action for each, on a click or on the matching key
 * while the pair has the focus. Both ways meet in press(), which does nothing for an unset action
 * or a disabled control. The arrows take no focus; the widget around them does.
 */
#include "platform/ui/SpinButtons.h"

#include "platform/ui/Window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {
namespace {

/// Half as high as the field beside it, whatever the style would have.
class Arrow : public QToolButton {
public:
    using QToolButton::QToolButton;

    // Next to nothing, so that the layout can shrink both expanding arrows to an equal share of
    // the height.
    QSize minimumSizeHint() const override { return {1, 1}; }
    QSize sizeHint() const override { return minimumSizeHint(); }
};

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new Arrow(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    // Holding the mouse button down repeats clicked(), and with it the step.
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

SpinButtons::SpinButtons(QWidget* parent)
    : QWidget(parent), up_(arrowButton(this, Qt::UpArrow)), down_(arrowButton(this, Qt::DownArrow)) {
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    passedByEnter(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { press(onUp_); });
    connect(down_, &QToolButton::clicked, this, [this] { press(onDown_); });
}

SpinButtons& SpinButtons::onUp(Action action) {
    onUp_ = std::move(action);
    return *this;
}

SpinButtons& SpinButtons::onDown(Action action) {
    onDown_ = std::move(action);
    return *this;
}

/// As high as a line edit, and narrow.
QSize SpinButtons::sizeHint() const {
    // A line edit made only to be measured: at 24 high the pair is 18 wide.
    const int height = QLineEdit().sizeHint().height();
    return {height * 3 / 4, height};
}

void SpinButtons::keyPressEvent(QKeyEvent* event) {
    // Arrow keys of the numeric pad carry KeypadModifier, so it is let through; with Shift, Ctrl
    // or Alt the key is left to the base class.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
        QWidget::keyPressEvent(event);
    else if (event->key() == Qt::Key_Up)
        press(onUp_);
    else if (event->key() == Qt::Key_Down)
        press(onDown_);
    else
        QWidget::keyPressEvent(event);
}

/// The focus is shown on the arrows, which have none of their own.
void SpinButtons::focusInEvent(QFocusEvent* event) {
    // Set on this widget, the style sheet reaches its child buttons too.
    setStyleSheet("QToolButton { background: palette(highlight); }");
    QWidget::focusInEvent(event);
}

void SpinButtons::focusOutEvent(QFocusEvent* event) {
    setStyleSheet({});
    QWidget::focusOutEvent(event);
}

void SpinButtons::press(const Action& action) const {
    if (action && isEnabled()) guarded(action);
}

} // namespace ui
