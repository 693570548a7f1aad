/*
 * Drives the user interface as a clerk would, with keys, mouse and menus, and reads back what the
 * front window shows. Actions are handed to stage_.play(), and most of them first pass through
 * front(), which fails the test if a message is open. A test must therefore deal with each message
 * through expectMessage(), takeMessage() or answer() before it goes on. Every failure ends in
 * fail(), which reports the caller's place and throws.
 */
#include "support/keys/Keyboard.h"

#include "platform/ui/Application.h"
#include "platform/ui/Desk.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Bounds the search in tabTo(), which would otherwise circle for ever in a window whose Tab order
// leaves the control out.
constexpr int mostTabStops = 200;

QWidget* frontWindow() {
    return ui::Desk::instance().front();
}

// Null also when there is no window at all, since a dynamic_cast of null gives null.
ui::MessageBox* frontMessage() {
    return dynamic_cast<ui::MessageBox*>(frontWindow());
}

QString screen() {
    if (frontMessage()) return "the message \"" + frontMessage()->text() + '"';
    return frontWindow() ? "the window \"" + frontWindow()->windowTitle() + '"' : "no window";
}

// The '&' that marks a shortcut letter is not part of what the clerk reads: "&Tisk " becomes
// "Tisk".
QString plain(QString caption) {
    return caption.remove('&').trimmed();
}

// A button goes by its caption. Other widgets, and buttons without text, go by their accessible
// name, or by their object name if that is empty.
QString labelOf(const QWidget& widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (button && !button->text().isEmpty()) return plain(button->text());
    return widget.accessibleName().isEmpty() ? widget.objectName() : plain(widget.accessibleName());
}

// The text a key event carries along: Key_A gives "a", with Shift "A". Keys outside printable
// ASCII, such as Return, and combinations with Ctrl or Alt give none.
QString textOf(QKeyCombination key) {
    if (key.key() < Qt::Key_Space || key.key() > Qt::Key_AsciiTilde) return {};
    if (key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
    const QChar character(key.key());
    return key.keyboardModifiers() & Qt::ShiftModifier ? character : character.toLower();
}

/// As the window system would.
void sendKey(QEvent::Type type, QKeyCombination key, const QString& text) {
    // The front window is looked up when the event is sent, not when it is queued: a key press may
    // close the window before its release follows.
    if (!frontWindow()) return;
    // Qt reports Shift+Tab as a key of its own, Backtab.
    const Qt::Key code = key == (Qt::SHIFT | Qt::Key_Tab) ? Qt::Key_Backtab : key.key();
    qt_handleKeyEvent(frontWindow()->windowHandle(), type, code, key.keyboardModifiers(), text);
}

// Compares from the entry upwards. For {"Soubor", "Tisk"}, the action must read "Tisk" and lie in
// a menu whose own action reads "Soubor". Once the path is used up, menus further out do not
// matter, so a path may start at any level. It must not be empty.
bool isAt(const QAction& action, QStringList path) {
    if (plain(action.text()) != plain(path.takeLast())) return false;
    return path.isEmpty() || std::ranges::any_of(action.associatedObjects(), [&](QObject* holder) {
               const auto* menu = qobject_cast<QMenu*>(holder);
               return menu && isAt(*menu->menuAction(), path);
           });
}

} // namespace

Keyboard::Keyboard() {
    ui::setUpApplication();
}

Keyboard::~Keyboard() {
    // A message nobody took would otherwise go unnoticed. This records a failure without throwing,
    // as a destructor must not let an exception out.
    if (frontMessage()) ADD_FAILURE() << "the test ended on " << screen();
}

// The report and the screenshot come before stage_.clear(), while the screen still shows what went
// wrong. GoogleTest takes an AssertionException as already reported, so it ends the test without a
// second failure and needs no message.
void Keyboard::fail(const QString& complaint, Where where) {
    ADD_FAILURE_AT(where.file_name(), int(where.line())) << complaint << "; the screen shows " << screen();
    screenshot("failure");
    stage_.clear();
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, where.file_name(), 0, ""});
}

// Needs no window, unlike the other actions, as it is what opens the first one.
void Keyboard::start(ui::Action action, Where where) {
    if (frontMessage()) fail("unexpected message", where);
    stage_.play(ui::guard(std::move(action)));
}

// The check for a message is made once, before the press. The release goes to whatever window is
// in front by then.
void Keyboard::stroke(QKeyCombination key, const QString& text, Where where) {
    front(where);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        stage_.play([=] { sendKey(type, key, text); });
}

// Each character passes through front() again, so typing stops with a failure as soon as a message
// comes up halfway.
void Keyboard::type(const QString& text, Where where) {
    for (const QChar character : text) {
        if (character == '\n' || character == '\t')
            press(character == '\n' ? Qt::Key_Return : Qt::Key_Tab, 1, where);
        else
            stroke(Qt::Key(character.toUpper().unicode()), character, where);
    }
}

void Keyboard::enter(const QString& text, Where where) {
    type(text + '\n', where);
}

// Sends nothing if `times` is zero or less.
void Keyboard::press(QKeyCombination key, int times, Where where) {
    while (times-- > 0)
        stroke(key, textOf(key), where);
}

// Moves by Tab and does not set the focus directly, so whatever the window does on leaving a field
// happens here too. Sends nothing if the control already has the focus.
void Keyboard::tabTo(const QString& label, Where where) {
    const QWidget& window = front(where);
    const QPointer<QWidget> target = &control(label, where);
    for (int i = 0; window.focusWidget() != target; ++i) {
        press(Qt::Key_Tab, 1, where);
        // The window is compared first, as a Tab may open a message or another window in front of
        // this one. The search gives up at the 201st Tab.
        if (frontWindow() != &window || i == mostTabStops) fail("Tab does not lead to \"" + label + '"', where);
    }
}

// Selects the old text and deletes it before typing, so an empty `text` clears the field. The
// focus stays in the field unless the text ends with a line break or a tab.
void Keyboard::fill(const QString& label, const QString& text, Where where) {
    tabTo(label, where);
    press(Qt::CTRL | Qt::Key_A, 1, where);
    press(Qt::Key_Backspace, 1, where);
    type(text, where);
}

// enter() with no text sends just a Return, to the button that now has the focus.
void Keyboard::pressButton(const QString& caption, Where where) {
    tabTo(caption, where);
    enter({}, where);
}

// Posts all the keys in one step, so that they wait in the queue while the first is handled. They
// are all addressed to the window in front at the start, even if one of them opens another;
// press() looks for the front window anew each time.
void Keyboard::typeAhead(const std::vector<QKeyCombination>& keys, Where where) {
    const QPointer<QWindow> first = front(where).windowHandle();
    stage_.play([&keys, first] {
        for (const QKeyCombination key : keys)
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(first,
                                            new QKeyEvent(type, key.key(), key.keyboardModifiers(), textOf(key)));
    });
}

void Keyboard::mouse(QWidget& widget, QPoint at, int clicks, Where where, Qt::MouseButton button) {
    front(where);
    const QPointer<QWindow> handle = widget.window()->windowHandle();
    // The event goes to the native window, so the point is converted from the widget's coordinates
    // to the window's.
    const QPoint point = widget.mapTo(widget.window(), at);
    // Qt tells a double click by the time between the presses.
    QTest::lastMouseTimestamp += 2 * QApplication::doubleClickInterval();
    // Even steps press and odd ones release: a double click runs 0 to 3 as press, release, press,
    // release. The time moves on by only 1 ms a step, well within the interval for a double click.
    for (int i = 0; i < 2 * clicks; ++i)
        stage_.play([handle, point, button, isPress = i % 2 == 0] {
            // An earlier event may have closed and destroyed the window; the remaining ones are
            // then dropped.
            if (!handle) return;
            qt_handleMouseEvent(handle, point, handle->mapToGlobal(point), isPress ? button : Qt::NoButton, button,
                                isPress ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, {},
                                ++QTest::lastMouseTimestamp);
        });
}

// Tabs are searched first, as they are not widgets that control() could find. A tab therefore wins
// over a control with the same label.
void Keyboard::click(const QString& label, Where where) {
    for (QTabBar* tabs : front(where).findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (plain(tabs->tabText(i)) == plain(label)) return click(*tabs, tabs->tabRect(i).center(), where);
    // Near the left edge, where a check box has its square and a field has no button.
    QWidget& target = control(label, where);
    // Half the height serves for both coordinates: a control 24 pixels high is clicked at (12,
    // 12).
    click(target, {target.height() / 2, target.height() / 2}, where);
}

void Keyboard::click(QWidget& widget, QPoint at, Where where) {
    mouse(widget, at, 1, where);
}

void Keyboard::rightClick(QWidget& widget, QPoint at, Where where) {
    mouse(widget, at, 1, where, Qt::RightButton);
}

void Keyboard::doubleClick(QWidget& widget, QPoint at, Where where) {
    mouse(widget, at, 2, where);
}

void Keyboard::lookUp(const QString& label, Where where) {
    // The lookup button is looked for among the children of the field itself.
    auto* button = control(label, where).findChild<QToolButton*>();
    if (!button) fail('"' + label + "\" has no lookup button", where);
    click(*button, button->rect().center(), where);
}

// Triggers the entry without opening the menus above it. Entries that only open a submenu are
// passed over, as are disabled and hidden ones.
void Keyboard::menu(const QStringList& path, Where where) {
    for (QAction* action : front(where).findChildren<QAction*>())
        if (!action->menu() && action->isEnabled() && action->isVisible() && isAt(*action, path))
            return stage_.play([action] { action->trigger(); });
    fail("no enabled menu entry \"" + path.join(" > ") + '"', where);
}

void Keyboard::closeWindow(Where where) {
    // front() is evaluated as the capture is made, so an open message fails the test before
    // anything is played.
    stage_.play([window = &front(where)] { window->close(); });
}

void Keyboard::expectWindow(const QString& title, Where where) {
    // An open message counts as a mismatch even if its title is the expected one.
    if (!frontWindow() || frontMessage() || frontWindow()->windowTitle().trimmed() != title.trimmed())
        fail("expected the window \"" + title + '"', where);
}

void Keyboard::expectNoWindow(Where where) {
    if (frontWindow()) fail("expected no window", where);
}

ui::MessageBox& Keyboard::messageBox(Where where) {
    if (!frontMessage()) fail("expected a message", where);
    return *frontMessage();
}

void Keyboard::expectMessage(const QString& text, Where where) {
    // The text must match exactly, spaces included, unlike the window titles above.
    if (!frontMessage() || frontMessage()->text() != text) fail("expected the message \"" + text + '"', where);
    takeMessage(where);
}

QString Keyboard::takeMessage(Where where) {
    const QString text = messageBox(where).text();
    // Return would choose a button of a question without the test saying which, so questions must
    // go through answer().
    if (messageBox(where).kind() != ui::MessageBox::Kind::Message) fail("expected a message, not a question", where);
    // Sends the press without a release: sendKey() looks for the front window each time, so a
    // release would reach the window behind once the message has closed.
    stage_.play([] { sendKey(QEvent::KeyPress, Qt::Key_Return, {}); });
    return text;
}

void Keyboard::answer(const QString& question, const QString& button, Where where) {
    // Compared before a button is clicked, so an unexpected question is never answered by mistake.
    if (messageBox(where).text() != question) fail("expected the question \"" + question + '"', where);
    for (auto* offered : messageBox(where).findChildren<QAbstractButton*>())
        if (labelOf(*offered) == button) return stage_.play([offered] { offered->click(); });
    fail("no answer \"" + button + '"', where);
}

// Reads a control by its kind. Check boxes and other buttons read as "Ano" or "Ne" by their
// checked state, not by their caption.
QString Keyboard::field(const QString& label, Where where) {
    QWidget* widget = &control(label, where);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* display = qobject_cast<QLabel*>(widget)) return display->text();
    if (auto* list = qobject_cast<QComboBox*>(widget)) return list->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->toPlainText();
    if (auto* box = qobject_cast<QAbstractButton*>(widget)) return box->isChecked() ? "Ano" : "Ne";
    fail('"' + label + "\" shows no text", where);
}

// Empty if nothing in the window has the focus.
QString Keyboard::focused(Where where) {
    const QWidget* widget = front(where).focusWidget();
    return widget ? labelOf(*widget) : QString();
}

bool Keyboard::isEnabled(const QString& label, Where where) {
    return control(label, where).isEnabled();
}

// Compares with the whole text of a visible label, outer spaces aside; a part of it is not enough.
bool Keyboard::shows(const QString& text, Where where) {
    return std::ranges::any_of(front(where).findChildren<QLabel*>(), [&](const QLabel* label) {
        return label->isVisible() && label->text().trimmed() == text.trimmed();
    });
}

// Takes the first visible match, so of two controls with the same label only one can be reached
// this way. The object name, compared exactly, tells such controls apart.
QWidget& Keyboard::control(const QString& label, Where where) {
    for (QWidget* widget : front(where).findChildren<QWidget*>())
        if (widget->isVisible() && (labelOf(*widget) == plain(label) || widget->objectName() == label)) return *widget;
    fail("no control \"" + label + '"', where);
}

// The message is checked before the window because it is itself the front window while it is open,
// and would otherwise be searched for controls.
QWidget& Keyboard::front(Where where) {
    if (frontMessage()) fail("unexpected message", where);
    if (!frontWindow()) fail("expected a window", where);
    return *frontWindow();
}

// Does nothing unless the environment variable names a folder. The picture shows the front window
// alone, and one with the same name is overwritten.
void Keyboard::screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("BRELINDA_SCREENSHOTS");
    if (!folder.isEmpty() && frontWindow()) frontWindow()->grab().save(folder + '/' + name + ".png");
}
