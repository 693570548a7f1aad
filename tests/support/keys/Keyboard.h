#pragma once

#include "platform/ui/MessageBox.h"
#include "support/Printing.h"
#include "support/keys/Stage.h"

#include <source_location>

/// The clerk's hands and eyes. Every step returns when the program waits for the user again:
///
///     keys.start([&] { confirmed = TVlastnikForm(nullptr).run(); });
///     keys.enter("Stavby s.r.o.");
///     keys.click("Zapiš");
///     keys.expectMessage("Není vyplněno IČO");
///
/// A step that cannot be taken, or that meets a message nobody expected, fails the test and ends it. Windows still
/// open at the end are cancelled when the Keyboard dies, so declare it after everything that they use.
/// Labels, captions and titles are compared without the blanks around them. A bound control also answers to the name
/// of its field ("HLA_ODP").
class Keyboard {
public:
    using Where = std::source_location;

    Keyboard();
    ~Keyboard();

    /// Runs code of the program, such as opening a window.
    void start(ui::Action action, Where where = Where::current());

    // ---- Keys

    /// "\n" is Enter and "\t" is Tab.
    void type(const QString& text, Where where = Where::current());
    /// Types, which replaces the text of a field just entered, and presses Enter.
    void enter(const QString& text = {}, Where where = Where::current());
    void press(QKeyCombination key, int times = 1, Where where = Where::current());
    /// Tabs to the control, through every field on the way.
    void tabTo(const QString& label, Where where = Where::current());
    /// Tabs to the field and replaces its text. The focus stays in it.
    void fill(const QString& label, const QString& text, Where where = Where::current());
    /// Tabs to the button and presses Enter.
    void pressButton(const QString& caption, Where where = Where::current());
    /// All the keys at once, without waiting for the program in between.
    void typeAhead(const std::vector<QKeyCombination>& keys, Where where = Where::current());

    // ---- The mouse

    /// A button, a check box, a field or the tab of a page.
    void click(const QString& label, Where where = Where::current());
    void click(QWidget& widget, QPoint at, Where where = Where::current());
    void rightClick(QWidget& widget, QPoint at, Where where = Where::current());
    void doubleClick(QWidget& widget, QPoint at, Where where = Where::current());
    /// The lookup button of a field.
    void lookUp(const QString& label, Where where = Where::current());
    /// Chooses the last entry of the path, such as {"Servis", "Číselné řady"}; the menus above it may be left out.
    void menu(const QStringList& path, Where where = Where::current());
    /// The close box.
    void closeWindow(Where where = Where::current());

    // ---- What is on the screen

    void expectWindow(const QString& title, Where where = Where::current());
    void expectNoWindow(Where where = Where::current());
    /// Reads the message and dismisses it.
    void expectMessage(const QString& text, Where where = Where::current());
    QString takeMessage(Where where = Where::current());
    /// Reads the question and presses the button: "Ano", "Ne" or "Storno".
    void answer(const QString& question, const QString& button, Where where = Where::current());

    /// What the control shows; a check box or radio button gives "Ano" or "Ne".
    QString field(const QString& label, Where where = Where::current());
    /// The label or caption of the control that has the focus.
    QString focused(Where where = Where::current());
    bool isEnabled(const QString& label, Where where = Where::current());
    /// Whether a label or display of the front window shows exactly this text.
    bool shows(const QString& text, Where where = Where::current());
    QWidget& control(const QString& label, Where where = Where::current());
    /// The window that takes input, which must not be a message.
    QWidget& front(Where where = Where::current());

    /// Saves the front window as NAME.png when BRELINDA_SCREENSHOTS names a folder.
    void screenshot(const QString& name);
    /// Cancels the windows, fails the test and ends it.
    [[noreturn]] void fail(const QString& complaint, Where where = Where::current());

private:
    void stroke(QKeyCombination key, const QString& text, Where where);
    void mouse(QWidget& widget, QPoint at, int clicks, Where where, Qt::MouseButton button = Qt::LeftButton);
    ui::MessageBox& messageBox(Where where);

    ui::ScreenMessenger messenger_;
    Stage stage_;
};
