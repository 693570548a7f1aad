#include "platform/ui/Desk.h"

#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QThread>
#include <QWindow>

// Qt exports this for code that feeds it keys, and declares it among the headers of its test library.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text, bool repeats,
                                               ushort count);
QT_END_NAMESPACE

namespace ui {
namespace {

/// A window manager may decline to activate a window; keys wait no longer than this.
constexpr int patienceMs = 1000;
constexpr int reminderMs = 200;

int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

QWidget* widgetOf(const QObject* handle) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == handle) return widget;
    return nullptr;
}

bool isOwnedBy(const QWidget* widget, const QWidget* owner) {
    while (widget && widget != owner)
        widget = widget->parentWidget();
    return widget != nullptr;
}

/// Soon after its window is activated, an edit without the focus drops its selection. If the keyboard has moved on by
/// then, that hits the window's own field, where the next key would add to the text instead of replacing it.
bool wouldLoseSelection(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) && widget.window()->focusWidget() == &widget;
}

bool isKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

bool isPress(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

bool isPointing(QEvent::Type type) {
    return isPress(type) || type == QEvent::MouseMove || type == QEvent::Wheel || type == QEvent::ContextMenu;
}

} // namespace

Desk& Desk::instance() {
    static QPointer<Desk> desk;
    if (!desk) desk = new Desk;
    return *desk;
}

Desk::Desk() : QObject(qApp), home_(QApplication::activeWindow()) {
    patience_.setSingleShot(true);
    connect(&patience_, &QTimer::timeout, this, &Desk::stopWaiting);
    qApp->installEventFilter(this);
}

Desk::Busy::Busy() : outerLevel_(std::exchange(instance().busyLevel_, loopLevel())) {}

Desk::Busy::~Busy() {
    instance().busyLevel_ = outerLevel_;
    instance().passKeysSoon();
}

QWidget* Desk::front() const {
    QWidget* qtDialog = QApplication::activeModalWidget();
    if (!pile_.empty() && (!qtDialog || isOwnedBy(pile_.back(), qtDialog))) return pile_.back();
    if (qtDialog) return qtDialog;
    return home_ && home_->isVisible() ? home_.data() : nullptr;
}

void Desk::open(Window& window) {
    ++openings_;
    pile_.push_back(&window);
    awaitActivation(window);
    window.show();
    // A window manager activates a new window by itself. Asked as well, it might do so again after the window's end.
    QTimer::singleShot(reminderMs, &window, [this, &window] {
        if (awaited_ == &window) giveKeyboardTo(window);
    });
}

void Desk::expectClose(Window& window) {
    closing_.push_back(&window);
}

void Desk::close(Window& window) {
    std::erase(pile_, &window);
    QWidget* below = front();
    if (below && QApplication::activeWindow() && !below->isActiveWindow()) {
        awaitActivation(*below);
        giveKeyboardTo(*below);
        while (awaited_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    window.hide();
    std::erase(closing_, &window);
    stopWaiting();
}

void Desk::awaitActivation(QWidget& window) {
    awaited_ = &window;
    patience_.start(patienceMs);
}

void Desk::stopWaiting() {
    awaited_ = nullptr;
    patience_.stop();
    passKeysSoon();
}

void Desk::activated(QWidget& window) {
    if (&window == awaited_)
        stopWaiting();
    else if (!awaited_ && closing_.empty() && isCovered(window))
        giveKeyboardTo(*front());
}

bool Desk::isCovered(const QWidget& window) const {
    return !pile_.empty() && !isOwnedBy(&window, front());
}

bool Desk::takesKeys() const {
    // A window that closed itself may still show a message before its handler ends.
    const bool isClosing = std::ranges::any_of(closing_, [this](const Window* window) {
        return window == front() || std::ranges::find(pile_, window) == pile_.end();
    });
    return !awaited_ && !isClosing && busyLevel_ != loopLevel();
}

bool Desk::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (receiver->isWindowType()) {
        if (event == passing_ || !(isKey(type) || isPointing(type) || type == QEvent::Close)) return false;
        QWidget* window = widgetOf(receiver);
        return window && filterInput(*window, *event);
    }
    if (!receiver->isWidgetType()) return false;

    auto* widget = static_cast<QWidget*>(receiver);
    if (type == QEvent::Show && pile_.empty() && widget->windowType() == Qt::Window && !widget->parentWidget())
        home_ = widget;
    if (type == QEvent::WindowActivate && widget->isWindow()) activated(*widget);
    if (type == QEvent::WindowActivate) return wouldLoseSelection(*widget);
    if (type == QEvent::InputMethod) return filterComposed(*widget->window(), static_cast<QInputMethodEvent&>(*event));
    // While the user is in the menus the keys are theirs: Esc leaves the bar, not the window.
    if (type != QEvent::KeyPress || qobject_cast<QMenuBar*>(widget)) return false;
    auto* window = dynamic_cast<Window*>(widget->window());
    if (!window || widget != (window->focusWidget() ? window->focusWidget() : window)) return false;
    return window->previewKey(static_cast<QKeyEvent&>(*event));
}

bool Desk::filterInput(QWidget& window, QEvent& event) {
    if (isKey(event.type())) return filterKey(window, static_cast<QKeyEvent&>(event));
    if (event.type() == QEvent::Close && !event.spontaneous()) return false;
    if (QApplication::activePopupWidget() && event.type() != QEvent::Close) return false;

    if (isCovered(window) || busyLevel_ == loopLevel() || std::ranges::count(closing_, &window) > 0) {
        if (isPress(event.type()) && isCovered(window)) front()->activateWindow();
        event.ignore();
        return true;
    }
    auto* ours = dynamic_cast<Window*>(&window);
    return ours && event.type() == QEvent::MouseButtonPress && ours->previewClick(static_cast<QMouseEvent&>(event));
}

bool Desk::filterKey(QWidget& window, QKeyEvent& key) {
    if (key.type() == QEvent::ShortcutOverride && std::exchange(offeringShortcut_, false)) return false;
    if (isIdle() && !isCovered(window) && !deadKeys_.concerns(key)) return false;

    // Accepting the offer of a shortcut makes Qt send the key as a plain one.
    key.accept();
    if (key.type() == QEvent::ShortcutOverride) return true;
    if (auto typed = deadKeys_.compose(key)) waitingKeys_.push_back(std::move(typed));
    passKeysSoon();
    return true;
}

/// Where the window system insists on composing letters itself, they do not come as keys but must wait among them.
bool Desk::filterComposed(QWidget& window, const QInputMethodEvent& composed) {
    if (composed.commitString().isEmpty()) return false;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, composed.commitString());
    return filterKey(window, key);
}

void Desk::passKeysSoon() {
    if (!waitingKeys_.empty())
        QMetaObject::invokeMethod(
            this, [this] { passWaitingKey(); }, Qt::QueuedConnection);
}

void Desk::passWaitingKey() {
    if (waitingKeys_.empty() || !takesKeys()) return;
    const std::unique_ptr<QKeyEvent> key = std::move(waitingKeys_.front());
    waitingKeys_.pop_front();
    // Before passing this one, which may open a window and not return until later keys have closed it.
    passKeysSoon();
    pass(*key);
}

void Desk::pass(QKeyEvent& key) {
    if (!front()) return;
    const QPointer<QWindow> handle = front()->windowHandle();
    if (key.type() == QEvent::KeyPress) {
        offeringShortcut_ = true;
        const bool wasShortcut = qt_sendShortcutOverrideEvent(handle, key.timestamp(), key.key(), key.modifiers(),
                                                              key.text(), key.isAutoRepeat(), key.count());
        offeringShortcut_ = false;
        if (wasShortcut || !handle) return;
    }
    passing_ = &key;
    QCoreApplication::sendEvent(handle, &key);
    passing_ = nullptr;
}

} // namespace ui
