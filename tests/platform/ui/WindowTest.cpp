/*
 * Checks the common behaviour of windows and their editors: the walk by Enter and Tab, command
 * keys, ways to cancel, errors, questions, and input meant for a covered or not yet opened window.
 * A test declares its window in a callback, which open runs through the keyboard helper; the test
 * then sends keys and looks at the focus, the log or the result. The result is written when
 * Editor::run returns, so it says something once the window has closed.
 */
#include "platform/ui/Window.h"

#include "platform/text/Error.h"
#include "platform/ui/Editor.h"
#include "support/keys/Keyboard.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct WindowTest : testing::Test {
    QStringList log;
    std::optional<bool> result;
    QMainWindow home;
    Keyboard keys;

    ui::Action note(const QString& entry) {
        // The text is captured by value because the action runs long after the caller's string may
        // be gone.
        return [this, entry] { log << entry; };
    }

    void open(const std::function<void(ui::Editor&)>& declare) {
        // declare is copied into the callback, which therefore does not depend on the caller's
        // temporary function object.
        keys.start([this, declare] {
            ui::Editor editor(nullptr, "Okno");
            declare(editor);
            result = editor.run();
        });
    }
};

TEST_F(WindowTest, EnterMovesOnPastCommandButtonsAndPressesTheFocusedButton) {
    open([this](ui::Editor& window) {
        window.command("F2 Nová", Qt::Key_F2, note("new"));
        window.form().edit("Název");
        window.form().edit("Zamčeno").setEnabled(false);
        window.form().options({"Vše", "Placené"}).choose(1);
        window.form().checkBox("Export");
        window.form().comboBox("Tiskárna", {"A", "B"});
    });
    QStringList stops;
    // Four Enters pass the four stops and end on the confirming button. The F2 command and the
    // disabled field are no stops, and the options are entered at the chosen "Placené", not at
    // "Vše".
    for (int i = 0; i < 4; ++i) {
        stops << keys.focused();
        keys.enter();
    }
    EXPECT_THAT(stops, ElementsAre("Název", "Placené", "Export", "Tiskárna"));
    keys.press(Qt::SHIFT | Qt::Key_Return);
    EXPECT_EQ(keys.focused(), "Tiskárna");
    // The first Enter moves from the last field to the confirming button, the second presses it.
    keys.press(Qt::Key_Enter, 2);
    EXPECT_EQ(result, true);
}

/// On the screen and in the walk from the last field.
TEST_F(WindowTest, TheCancellingButtonStandsLastAndIsReachedLastUnlessTheWindowStartsWhatCannotBeUndone) {
    for (const bool cancelFirst : {false, true}) {
        QStringList walk, screen;
        keys.start([&] {
            ui::Editor editor(nullptr, "Okno", {.confirm = "Start", .cancelFirst = cancelFirst});
            editor.form().edit("Název");
            editor.button("Náhled", {});
            editor.run();
        });
        // Three Tabs from the single field visit the three buttons. With cancelFirst the walk
        // begins at "Storno", so that an Enter too many cancels instead of starting the work.
        for (int i = 0; i < 3; ++i) {
            keys.press(Qt::Key_Tab);
            walk << keys.focused();
        }
        auto buttons = keys.front().findChildren<QPushButton*>();
        // Children come in the order of the object tree, so the order on the screen has to be
        // taken from their x positions.
        std::ranges::sort(buttons, {}, [](const QPushButton* button) { return button->x(); });
        for (const QPushButton* button : buttons)
            screen << button->text();
        keys.press(Qt::Key_Escape);

        const QStringList expected =
            cancelFirst ? QStringList{"Storno", "Start", "Náhled"} : QStringList{"Start", "Náhled", "Storno"};
        EXPECT_EQ(walk, expected);
        EXPECT_EQ(screen, QStringList({"Start", "Náhled", "Storno"}));
    }
}

TEST_F(WindowTest, EnterWalksPastAButtonThatOpensAWindowWhichTabAndItsKeyReach) {
    open([this](ui::Editor& window) {
        window.form().edit("Odběratel");
        window.form().beside().windowButton("F9 Slevy", note("discounts"));
        window.form().edit("Ceník");
        window.key(Qt::Key_F9, note("discounts by key"));
    });
    // Enter and Shift+Return both pass over the window button, while Tab stops at it, and Enter
    // then presses it because it has the focus. The button and the key F9 log different texts,
    // which shows that each ran its own action.
    keys.enter();
    EXPECT_EQ(keys.focused(), "Ceník");
    keys.press(Qt::SHIFT | Qt::Key_Return);
    EXPECT_EQ(keys.focused(), "Odběratel");
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(keys.focused(), "F9 Slevy");
    keys.enter();
    keys.press(Qt::Key_F9);
    EXPECT_THAT(log, ElementsAre("discounts", "discounts by key"));
    keys.press(Qt::SHIFT | Qt::Key_Tab);
    // From "Odběratel" the three Returns go to "Ceník", go to the confirming button and press it.
    keys.press(Qt::Key_Return, 3);
    EXPECT_EQ(result, true);
}

TEST_F(WindowTest, EscapeTheCloseBoxAndTheCancellingButtonCancel) {
    const std::function<void()> ways[] = {[&] { keys.press(Qt::Key_Escape); }, [&] { keys.closeWindow(); },
                                          [&] { keys.click("Storno"); }};
    for (const auto& cancel : ways) {
        open([](ui::Editor& window) { window.form().edit("Název"); });
        cancel();
        // Emptying the result each time keeps one way of cancelling from passing on the answer of
        // the one before.
        EXPECT_EQ(std::exchange(result, {}), false);
    }
}

TEST_F(WindowTest, CommandsNeedTheirExactKeyAndAnEnabledButton) {
    open([this](ui::Editor& window) {
        window.form().edit("Název");
        window.command("F4 Oprava", Qt::Key_F4, note("edit"));
        window.command("F8 Tisk", Qt::Key_F8, note("print")).setEnabled(false);
    });
    // Alt+F4 is not F4, and F8 belongs to a disabled button, so neither logs anything. The two
    // "edit" entries come from the plain key and the click, and the click leaves the focus in the
    // field.
    keys.press(Qt::ALT | Qt::Key_F4);
    keys.press(Qt::Key_F8);
    keys.press(Qt::Key_F4);
    keys.click("F4 Oprava");
    EXPECT_THAT(log, ElementsAre("edit", "edit"));
    EXPECT_EQ(keys.focused(), "Název");
}

TEST_F(WindowTest, AnExceptionShowsItsMessageAndLeavesTheWindowUsable) {
    open([](ui::Editor& window) {
        window.form().edit("Název");
        window.key(Qt::Key_F2, [] { throw Error("Porucha"); });
    });
    keys.press(Qt::Key_F2);
    keys.expectMessage("Porucha");
    // Text that arrives in the field after the message shows that the exception ended the action
    // but not the window.
    keys.type("dál");
    EXPECT_EQ(keys.field("Název"), "dál");
}

TEST_F(WindowTest, QuestionsGiveTheirAnswer) {
    keys.start([this] { result = sys::ask("Smazat?"); });
    keys.answer("Smazat?", "Ano");
    EXPECT_EQ(result, true);
    keys.start([this] { result = ui::askOrCancel("Uložit?"); });
    keys.answer("Uložit?", "Storno");
    // The question before left true in the result, so an empty value here must come from the
    // cancelled one.
    EXPECT_EQ(result, std::nullopt);
}

TEST_F(WindowTest, ACoveredWindowTakesNoInput) {
    // setCentralWidget hands the button to the main window, which deletes it.
    auto* button = new QPushButton("Pod oknem");
    home.setCentralWidget(button);
    QObject::connect(button, &QPushButton::clicked, note("click"));
    home.menuBar()->addMenu("Menu")->addAction("Volba", Qt::Key_F3, note("shortcut"));
    keys.start([this] { home.show(); });

    open([](ui::Editor& window) {
        window.form().edit("Kód");
        window.focus(window.form().edit("Název"));
    });
    // Input reaches for the covered window in three ways: a click at the button's place,
    // activating its window, and its menu shortcut. None may log anything or take the focus from
    // "Název".
    keys.click(*button, button->rect().center());
    keys.start([this] { home.activateWindow(); });
    keys.press(Qt::Key_F3);
    EXPECT_TRUE(keys.control("Název").hasFocus());
    EXPECT_THAT(log, ElementsAre());

    // Both keys are sent before the editor has closed. Esc closes it, and F3 must then work in the
    // window below, which gives the first "shortcut"; the click and the menu add the other two
    // entries.
    keys.typeAhead({Qt::Key_Escape, Qt::Key_F3});
    keys.click("Pod oknem");
    keys.menu({"Menu", "Volba"});
    EXPECT_THAT(log, ElementsAre("shortcut", "click", "shortcut"));
}

TEST_F(WindowTest, KeysTypedAheadReachTheirFieldsInOrder) {
    open([this](ui::Editor& document) {
        document.key(Qt::Key_F2, [this, &document] {
            ui::Editor line(&document, "Položka");
            // A check that lets Qt repaint, as one with a progress window does.
            ui::Edit& card = line.form().edit("Karta").check([](QString&) {
                QCoreApplication::processEvents();
                return true;
            });
            ui::Edit& count = line.form().edit("Počet", ui::Kind::Integer);
            if (line.run()) log << card.text() + ':' + count.text();
            // Handling events right after the line has closed gives keys that still wait a chance
            // to arrive before the F2 action has returned.
            QCoreApplication::processEvents();
        });
    });
    std::vector<QKeyCombination> typed;
    QStringList expected;
    for (int i = 0; i < 10; ++i) {
        // Each round opens a line, types a letter, moves on, types a digit, moves to the
        // confirming button and presses it. Round 0 gives "a:0" and round 9 "j:9". All sixty keys
        // are sent at once, so most of them wait for windows that do not exist yet.
        typed.insert(typed.end(), {Qt::Key_F2, Qt::Key(Qt::Key_A + i), Qt::Key_Return, Qt::Key(Qt::Key_0 + i),
                                   Qt::Key_Return, Qt::Key_Return});
        expected << QString("%1:%2").arg(QChar('a' + i)).arg(i);
    }
    keys.typeAhead(typed);
    EXPECT_EQ(log, expected);
    // No Return meant for a line may slip through to the document and confirm it.
    keys.expectWindow("Okno");
}

} // namespace
