/*
 * Runs a window in an event loop of its own and handles its keys, buttons and placement. run()
 * sets loop_, opens the window through the Desk and returns after done() has cleared loop_ and
 * quit the loop, so loop_ also tells whether the window is running. Keys come to previewKey(),
 * which tries keyPressed(), then the key commands, then Escape and Enter. Commands pass through
 * perform(), which runs them only once the fields are stored.
 */
#include "platform/ui/Window.h"

#include "platform/ui/Desk.h"
#include "platform/ui/Form.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

namespace ui {
namespace {

constexpr double largestShareOfScreen = 0.95;

QBoxLayout* row(QBoxLayout& bar) {
    auto* layout = new QHBoxLayout;
    bar.addLayout(layout);
    return layout;
}

/// The nearest place to `corner` from which the whole window is on the screen.
QPoint keptOnScreen(QPoint corner, const QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(corner);
    const QRect area = (screen ? screen : window.screen())->availableGeometry();
    const int titleBar = 2 * window.fontMetrics().height();
    // The outer max wins, so a window too big for the screen keeps its top left corner visible. On
    // an area from 0 to 1919, a window 800 wide asked for at 1500 lands at 1919 - 800 = 1119.
    return {std::max(area.left(), std::min(corner.x(), area.right() - window.width())),
            std::max(area.top(), std::min(corner.y(), area.bottom() - window.height() - titleBar))};
}

std::function<QPoint()>& lastListCorner() {
    static std::function<QPoint()> corner;
    return corner;
}

} // namespace

Window::Window(QWidget* owner, const QString& title) : QDialog(owner), body_(new QVBoxLayout), bar_(new QWidget(this)) {
    setWindowTitle(title);
    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->setContentsMargins(0, fontMetrics().height() / 4, 0, 0);
    commands_ = row(*barLayout);
    barLayout->addStretch();
    buttons_ = row(*barLayout);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(body_, 1);
    whole->addWidget(bar_);
}

bool Window::run() {
    QEventLoop loop;
    loop_ = &loop;
    setResult(Rejected);

    // The window manager keeps a window above its parent, so that must be the one it covers.
    Desk& desk = Desk::instance();
    // Becomes null if the owner is destroyed while the loop runs, so no dangling parent is put
    // back afterwards.
    const QPointer<QWidget> owner = parentWidget();
    if (desk.front()) setOwner(desk.front());
    prepareToShow();

    desk.open(*this);
    guarded([this] { firstShown(); });
    // firstShown() may already have called done(), which clears loop_. Its quit() has no effect on
    // a loop not yet started, so exec() would then wait with nothing left to end it.
    if (loop_) loop.exec();
    loop_ = nullptr;
    desk.close(*this);
    setOwner(owner);
    return result() == Accepted;
}

// accept() and reject() end up here. A second call, or one outside run(), does nothing. The window
// is closed only when run() resumes and tells the Desk.
void Window::done(int result) {
    if (!loop_) return;
    setResult(result);
    Desk::instance().expectClose(*this);
    std::exchange(loop_, nullptr)->quit();
}

void Window::setOwner(QWidget* owner) {
    if (owner == parentWidget()) return;
    QWidget* focused = focusWidget();
    // Without the flags setParent() would turn the window into a plain child inside its owner.
    setParent(owner, windowFlags());
    if (focused) focus(*focused);
}

void Window::prepareToShow() {
    if (commands_->isEmpty() && buttons_->isEmpty()) bar_->hide();
    // With nothing in the body that can grow in height, the window is fixed at its size hint.
    bool stretches = false;
    for (int i = 0; i < body_->count(); ++i)
        stretches |= body_->stretch(i) > 0 || body_->itemAt(i)->expandingDirections().testFlag(Qt::Vertical);
    if (!stretches) layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Not adjustSize(), which would give a wide list only two thirds of the screen.
    ensurePolished();
    layout()->activate();
    if (!testAttribute(Qt::WA_Resized)) resize(sizeHint().boundedTo(screen()->availableSize() * largestShareOfScreen));
    if (corner_) move(keptOnScreen(*corner_, *this));

    if (focusWidget() && focusWidget()->isEnabled())
        focus(*focusWidget());
    else if (const std::vector<QWidget*> stops = tabStops(); !stops.empty())
        focus(*stops.front());
}

void Window::measureLastListBy(std::function<QPoint()> corner) {
    lastListCorner() = std::move(corner);
}

void Window::placeAt(Offset offset) {
    const QPoint shift(offset.right, offset.down);
    switch (offset.from) {
    case Anchor::Owner: placeAt(parentWidget(), offset.right, offset.down); break;
    case Anchor::LastList: placeAt((lastListCorner() ? lastListCorner()() : QPoint()) + shift); break;
    case Anchor::Screen: placeAt(shift); break;
    }
}

void Window::centreOnScreen() {
    ensurePolished();
    layout()->activate();
    // With the screen's centre at 959, 539 and a hint of 400 by 300, whose own centre is 199, 149,
    // the corner comes to 760, 390.
    placeAt(screen()->availableGeometry().center() - QRect(QPoint(), sizeHint()).center());
}

void Window::placeAt(const QWidget* anchor, int right, int down) {
    if (anchor) placeAt(anchor->window()->pos() + QPoint(right, down));
}

Form& Window::form() {
    // The form is made at the first call and takes its place in the body then, below whatever was
    // added before.
    if (!form_) body_->addWidget(form_ = new Form(this));
    return *form_;
}

void Window::key(QKeyCombination key, Action command) {
    keyCommands_.push_back({key, std::move(command)});
}

QPushButton& Window::command(const QString& caption, QKeyCombination key, Action command) {
    QPushButton& button = this->command(caption, command);
    keyCommands_.push_back({key, std::move(command), &button});
    return button;
}

QPushButton& Window::command(const QString& caption, Action command) {
    QPushButton& button = addButton(*commands_, caption, -1, [this, command] { perform(command); });
    button.setFocusPolicy(Qt::NoFocus);
    return button;
}

void Window::addToBar(QWidget* widget) {
    commands_->addWidget(widget);
}

QPushButton& Window::button(const QString& caption, Action command) {
    // Other buttons go in front of the cancel button, whichever was made first; without one, -1
    // appends.
    const int beforeCancel = cancelButton_ ? buttons_->indexOf(cancelButton_) : -1;
    return addButton(*buttons_, caption, beforeCancel, [this, command] { perform(command); });
}

QPushButton& Window::cancelButton(const QString& caption) {
    QPushButton& button = addButton(*buttons_, caption, -1, [this] { leaveByEscape(); });
    cancelButton_ = &button;
    return button;
}

QPushButton& Window::addButton(QBoxLayout& side, const QString& caption, int position, Action action) {
    auto* button = new QPushButton(caption, bar_);
    // Enter is dealt with in pressEnter(), so no button may become QDialog's default by itself.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(action));
    side.insertWidget(position, button);
    return *button;
}

void Window::onEnter(QWidget& control, Action command) {
    enterCommands_.emplace_back(&control, std::move(command));
}

void Window::perform(const Action& command) {
    if (storeFields()) guarded(command);
}

bool Window::previewKey(const QKeyEvent& key) {
    // Stays true unless keyPressed() returns false, so a key whose handling throws goes no
    // further.
    bool taken = true;
    guarded([&] { taken = keyPressed(key); });
    if (taken) return true;

    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const Qt::Key pressed = key.key() == Qt::Key_Enter ? Qt::Key_Return : Qt::Key(key.key());
    if (runKeyCommand(QKeyCombination(modifiers, pressed))) return true;

    const bool isInMemo = qobject_cast<QPlainTextEdit*>(focusWidget()) != nullptr;
    if (pressed == Qt::Key_Escape && !modifiers)
        leaveByEscape();
    else if (pressed == Qt::Key_Return && !(modifiers & ~Qt::ShiftModifier) && !isInMemo)
        pressEnter(modifiers.testFlag(Qt::ShiftModifier));
    else if (pressed == Qt::Key_Return && modifiers == Qt::ControlModifier && isInMemo)
        return confirmFromText();
    else
        return false;
    return true;
}

/// Enter starts a new line in a text of several lines, so Ctrl+Enter presses what confirms: the first button on the
/// right of the bar that does not cancel.
bool Window::confirmFromText() {
    for (int at = 0; at < buttons_->count(); ++at) {
        auto* button = qobject_cast<QPushButton*>(buttons_->itemAt(at)->widget());
        if (!button || button == cancelButton_) continue;
        // A disabled confirming button still uses up the key; the loop does not go on to another
        // button.
        if (button->isEnabled()) button->click();
        return true;
    }
    return false;
}

bool Window::runKeyCommand(QKeyCombination key) {
    // From the end, so that a window can replace a command of the shape it is built on.
    const auto found = std::ranges::find(keyCommands_.rbegin(), keyCommands_.rend(), key, &KeyCommand::key);
    if (found == keyCommands_.rend()) return false;
    // The copy keeps the command alive even if running it changes keyCommands_.
    if (!found->button || found->button->isEnabled()) perform(Action(found->command));
    return true;
}

// Forwards, a command registered by onEnter() comes first, then a click on a focused button, and
// only then a step to the next field. Shift+Enter skips the first two and steps back.
void Window::pressEnter(bool backwards) {
    const auto own = std::ranges::find(enterCommands_, focusWidget(), &std::pair<QWidget*, Action>::first);
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (!backwards && own != enterCommands_.end())
        perform(own->second);
    else if (!backwards && button)
        button->click();
    else {
        const QScopedValueRollback walking(isWalkingByEnter_, true);
        focusNextPrevChild(!backwards);
    }
}

// Keeps QDialog from acting on Escape and Enter itself, since previewKey() handles them.
void Window::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

void Window::closeEvent(QCloseEvent* event) {
    // Closing is left to run(), so a request from the window manager is treated like Escape, and
    // ignored when the window is not running.
    event->ignore();
    if (loop_) leaveByEscape();
}

bool Window::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && loop_) guarded([this] { activated(); });
    return QDialog::event(event);
}

} // namespace ui
