#pragma once

#include "platform/ui/Guard.h"
#include "platform/ui/Offset.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QEventLoop;
class QPushButton;

namespace ui {

class Form;
enum class Leaving;

/// Takes the control out of the walk by Enter; Tab and a click still reach it.
void passedByEnter(QWidget& control);
bool isPassedByEnter(const QWidget& control);

/// A modal window: a body above a bar of buttons. Create it on the stack and run() it; accept() and reject() end it.
///
/// It sees keys before its controls do. Enter presses the focused button and otherwise moves on, as Tab does; in a text
/// of several lines Enter starts a new line, Tab leaves it and Ctrl+Enter presses the first button that does not
/// cancel. Before the focus leaves a field, the field is checked and may refuse. Everything it calls is guarded: an
/// exception shows its message and the window stays usable.
class Window : public QDialog {
public:
    Window(QWidget* owner, const QString& title);

    /// Shows the window until it ends. True for OK.
    bool run();

    // ---- Placement. These are hints; without one the window is centred over the one it covers.

    /// At the offset that the window's class declares; see Offset.h.
    void placeAt(Offset offset);
    /// In the middle of the screen rather than over the window that it covers.
    void centreOnScreen();
    /// How Anchor::LastList finds the corner of the list that was active last. The program tells it once.
    static void measureLastListBy(std::function<QPoint()> corner);

    // ---- Contents

    /// The fields (include Form.h). It is added to the body at the first call.
    Form& form();
    /// Top to bottom; the window can be resized once something here is given a stretch.
    QBoxLayout& body() { return *body_; }

    // ---- Keys and buttons. A command first checks and stores what the user has typed, and stops if that is refused.

    void key(QKeyCombination key, Action command);
    /// A button such as "F2 Nová", on the left of the bar and outside the tab order. Disabling it disables its key.
    QPushButton& command(const QString& caption, QKeyCombination key, Action command);
    QPushButton& command(const QString& caption, Action command);
    /// Something else among the command buttons, such as a navigator.
    void addToBar(QWidget* widget);
    /// A button on the right of the bar, in the tab order after all fields. It stands before the cancelling button,
    /// so that Enter from the last field reaches what confirms first.
    QPushButton& button(const QString& caption, Action command);
    /// "Storno" or "Ukončení": a button that does escape(), and on the way to which no code is looked up. It stands
    /// last on the bar, and last in the tab order.
    QPushButton& cancelButton(const QString& caption);
    /// For a window that starts what cannot be undone: the cancelling button still stands on the right, but comes
    /// first in the tab order, so that Enter from the last field reaches it before what starts the work. Call it before
    /// the buttons are made.
    void cancelFirst() { cancelsFirst_ = true; }
    /// Gives Enter a meaning in one control. Shift+Enter still moves back.
    void onEnter(QWidget& control, Action command);

    // ---- The focus

    /// Turns to the control's page and moves the focus with no check; before run() it chooses where the window starts.
    void focus(QWidget& control);
    /// Moves the focus as the user would: the field that has it is checked and may refuse.
    bool moveTo(QWidget& control);
    /// These controls come first, in this order; the rest follow as they were created, and the bar is last.
    void tabOrder(std::vector<QWidget*> controls) { firstStops_ = std::move(controls); }
    /// While a field is being checked: where the focus is going. Null before a command.
    QWidget* destination() const { return destination_; }
    /// Checks and stores every field that the user has changed. The first that refuses gets the focus.
    bool storeFields();

    void done(int result) override;

protected:
    /// Before the key commands and the controls. True when the key is dealt with.
    virtual bool keyPressed(const QKeyEvent& /*key*/) { return false; }
    /// Esc, the cancelling button and the close box.
    virtual void escape() { reject(); }
    /// Once the window is on the screen, before it gets any key.
    virtual void firstShown() {}
    /// Whenever it becomes the active window.
    virtual void activated() {}

    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    /// At an offset from the top left corner of the anchor's window.
    void placeAt(const QWidget* anchor, int right, int down);
    void placeAt(QPoint corner) { corner_ = corner; }

    friend class Desk;

    struct KeyCommand {
        QKeyCombination key;
        Action command;
        QWidget* button = nullptr;
    };

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool previewKey(const QKeyEvent& key);
    bool previewClick(const QMouseEvent& click);
    bool runKeyCommand(QKeyCombination key);
    void pressEnter(bool backwards);
    bool confirmFromText();
    void perform(const Action& command);
    void leaveByEscape();
    bool leave(QWidget* field, QWidget* destination);
    std::vector<QWidget*> tabStops() const;
    QWidget* neighbour(bool next) const;
    /// At that position of the side, -1 for its end.
    QPushButton& addButton(QBoxLayout& side, const QString& caption, int position, Action action);
    void setOwner(QWidget* owner);
    void prepareToShow();

    QBoxLayout* body_;
    QWidget* bar_;
    QBoxLayout* commands_;
    QBoxLayout* buttons_;
    Form* form_ = nullptr;
    QWidget* cancelButton_ = nullptr;
    bool cancelsFirst_ = false;
    std::vector<KeyCommand> keyCommands_;
    std::vector<std::pair<QWidget*, Action>> enterCommands_;
    std::vector<QWidget*> firstStops_;
    bool isWalkingByEnter_ = false;
    std::optional<QPoint> corner_;
    QWidget* destination_ = nullptr;
    bool isChecking_ = false;
    QEventLoop* loop_ = nullptr; ///< from run() until the window has a result
};

} // namespace ui
