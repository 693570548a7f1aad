/*
 * Drives editor windows through a simulated keyboard and mouse and checks focus, shown text and
 * the row of an in-memory table behind them. EditTest::open() appends a row and runs an editor on
 * it; the call returns while the window is still open, so a test declares its controls first, then
 * types, and finds the outcome in result once the window has closed. LeavingAField builds on this
 * with a code field that is checked against a lookup, and most of its cases repeat for every
 * listed way of leaving a field.
 */
#include "platform/ui/Edit.h"

#include "platform/db/Table.h"
#include "platform/text/Error.h"
#include "platform/ui/Completion.h"
#include "platform/ui/Editor.h"
#include "platform/ui/Memo.h"
#include "support/Doubles.h"
#include "support/keys/Keyboard.h"

#include <QApplication>
#include <QPushButton>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr auto badFormat = " Chybný formát dat ";

struct Line : db::Table {
    Line() : Table(db::InMemory) {}

    db::Text note{this, "NOTE", 5, "Text"};
    db::Text card{this, "CARD", 6, "Karta"};
    db::Number pieces{this, "COUNT", "Počet", "#,##0.00"};
    db::Date day{this, "DAY", "Datum"};
    db::Flag paid{this, "PAID"};
    db::Text unit{this, "UNIT", 2};

    // Being unique, this index makes posting a second row with the same note fail, which the test
    // of a failed post relies on.
    db::Index byNote{this, "NOTE", {note}, db::Unique};
};

struct EditTest : testing::Test {
    StoppedClock clock;
    Line line;
    QStringList log;
    // Stays empty while the editor is open; true means confirmed, false cancelled.
    std::optional<bool> result;
    // A window without a parent that takes the activation away as another program would.
    QWidget otherProgram{nullptr, Qt::Tool};
    Keyboard keys;

    void open(const std::function<void(ui::Editor&)>& declare) {
        // declare is captured by copy because the editor is still running after open() has
        // returned and its argument is gone.
        keys.start([this, declare] {
            line.append();
            ui::Editor editor(nullptr, "Položka");
            declare(editor);
            result = editor.runOn(line);
        });
    }
};

TEST(Completion, TakesWhatIsMissingFromTheReference) {
    // Missing parts come from 15 March 2024, so "5" gains month and year. Completion doesn't check
    // the calendar: "32.3." becomes "32.3.2024" and is left for the reading of the date to refuse.
    // A text that can't be split into parts gives false and is emptied, and a long one is cut to
    // ten characters.
    const std::pair<QString, QString> dates[] = {{"5", "5.03.2024"},
                                                 {"5/", "5.03.2024"},
                                                 {" 5-4 ", "5.4.2024"},
                                                 {"5,4,", "5.4.2024"},
                                                 {"5.4.24", "5.4.24"},
                                                 {"150324", "15.03.24"},
                                                 {".7", "15.03.2024"},
                                                 {"32.3.", "32.3.2024"},
                                                 {"1503", ""},
                                                 {"5..4", ""},
                                                 {"5a", ""},
                                                 {"1.2.2024999", "1.2.202499"}};
    // A copy of each pair is needed, since the completion rewrites typed in place.
    for (auto [typed, whole] : dates) {
        EXPECT_EQ(ui::CompleteDateText(typed, QDate(2024, 3, 15)), !whole.isEmpty());
        EXPECT_EQ(typed, whole);
    }
    const std::pair<QString, QString> times[] = {{"8", "8:30:45"}, {"8,5", "8:5:45"}, {"080910", "08:09:10"}};
    for (auto [typed, whole] : times) {
        EXPECT_TRUE(ui::CompleteTimeText(typed, QTime(10, 30, 45)));
        EXPECT_EQ(typed, whole);
    }
}

TEST_F(EditTest, TypedEditsFilterKeysAndRewriteWhatIsLeft) {
    open([](ui::Editor& window) {
        window.form().edit("Kusy", ui::Kind::Integer);
        window.form().edit("Cena", ui::Kind::Number).decimals(2);
        window.form().edit("Den", ui::Kind::Date);
        window.form().edit("Čas", ui::Kind::Time);
        window.form().date("Od", {});
    });
    // The integer field drops the x, the number field takes a point for the comma, and each Enter
    // leaves a field, which is when its text is rewritten.
    keys.type("1x2\n3.5\n5.4\n8\n5,4\n");
    EXPECT_THAT(
        (QStringList{keys.field("Kusy"), keys.field("Cena"), keys.field("Den"), keys.field("Čas"), keys.field("Od")}),
        ElementsAre("12", "3,50", "5.4.2024", "8:00:00", "05.04.2024"));
}

TEST_F(EditTest, UnreadableTextKeepsTheFocusButNotTheWindow) {
    open([this](ui::Editor& window) {
        window.form().edit(line.day);
        window.form().edit(line.pieces);
    });
    keys.enter("32.3.");
    keys.expectMessage(badFormat);
    EXPECT_EQ(keys.focused(), "Datum");
    // The new text replaces the refused one, and the missing month and year come from the stopped
    // clock.
    keys.enter("31.");
    keys.enter("12-3");
    keys.expectMessage(badFormat);
    EXPECT_EQ(keys.focused(), "Počet");
    EXPECT_EQ(line.day.get(), QDate(2024, 3, 31));
    // Escape closes the window although the count is still unreadable, and the appended row is
    // dropped.
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(result, false);
    EXPECT_EQ(line.count(), 0);
}

TEST_F(EditTest, BoundControlsWriteTheRowAndFollowIt) {
    open([this](ui::Editor& window) {
        window.form().edit(line.note);
        window.form().edit(line.pieces);
        window.form().checkBox("Placeno", line.paid);
        window.form().comboBox("Jednotka", {"ks", "m"}, line.unit);
        window.form().display("Celkem", line.pieces);
        window.key(Qt::Key_F5, [this] { line.pieces += 1000; });
    });
    keys.enter("příliš dlouhé");
    keys.type("2.5");
    // F5 is pressed without leaving the field, so the typed 2.5 has to reach the row before the
    // command adds 1000, and the sum has to come back into both controls.
    keys.press(Qt::Key_F5);
    EXPECT_EQ(keys.field("Počet"), "1002,5");
    EXPECT_EQ(keys.field("Celkem"), "1 002,50");
    // Enter leaves the count, the blank ticks the box, "m" picks the unit, and the last Enter
    // presses the confirming button.
    keys.type("\n \nm\n\n");
    EXPECT_EQ(result, true);
    EXPECT_FALSE(line.isEditing());
    // The field holds five characters, so the rest of the typed text is cut off.
    EXPECT_EQ(line.note.get(), "příli");
    EXPECT_TRUE(line.paid.get());
    EXPECT_EQ(line.unit.get(), "m");
}

TEST_F(EditTest, ATextOfSeveralLinesTakesEnterLeavesByTabAndConfirmsByCtrlEnter) {
    QString typed;
    open([&](ui::Editor& window) {
        window.form().edit(line.note);
        auto* memo = new ui::Memo(&window.form(), 20, 3);
        window.form().add("Popis", memo);
        // The text is copied out on each change because the memo goes away with the window before
        // the test compares it.
        QObject::connect(memo, &ui::Memo::textChanged, [&typed, memo] { typed = memo->toPlainText(); });
    });
    // The first Enter moves on from the one-line field, while the second is a line break inside
    // the memo.
    keys.type("a\nx\ny");
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(keys.focused(), "Zapiš");
    keys.press(Qt::SHIFT | Qt::Key_Tab);
    EXPECT_EQ(keys.focused(), "Popis");
    keys.press(Qt::CTRL | Qt::Key_Return);
    EXPECT_EQ(result, true);
    EXPECT_EQ(typed, "x\ny");
    EXPECT_EQ(line.note.get(), "a");
}

TEST_F(EditTest, BlankTextPrecisionAndReferenceShapeWhatIsShown) {
    open([this](ui::Editor& window) {
        window.form().edit(line.day).blank("nikdy");
        // Rounds to three significant digits and then shows two decimals: 12,35 becomes 12,4 and
        // is shown as "12,40".
        window.form().edit("Částka", ui::Kind::Number).decimals(2, 3);
        window.form().edit("Čas", ui::Kind::Time).completeFrom({QDate(2020, 1, 1), QTime(7, 8, 9)});
    });
    keys.type("\n12,35\n5\n");
    EXPECT_EQ(keys.field("Datum"), "nikdy");
    EXPECT_FALSE(line.day.get().isValid());
    EXPECT_EQ(keys.field("Částka"), "12,40");
    EXPECT_EQ(keys.field("Čas"), "5:08:09");
}

TEST_F(EditTest, ACheckRunsWhenItIsDueAndItsRefusalIsTold) {
    const ui::Check refuse = [](QString&) { return false; };
    open([&](ui::Editor& window) {
        // This check would refuse anything, so "a" gets through only because it never runs.
        window.form().edit(line.note).check(refuse).checkWhen(ui::CheckWhen::Never);
        window.form().edit(line.card).check(refuse).checkWhen(ui::CheckWhen::Changed).refusalMessage("Chybná karta");
        ui::Edit& count = window.form().edit(line.pieces).check(refuse).checkWhen(ui::CheckWhen::RowInEdit);
        count.refusalMessage("Chybný počet").onRefusal([this] { log << "refused"; });
    });
    keys.type("a\nx\n");
    keys.expectMessage("Chybná karta");
    // Emptying the field brings back its original value, so the check for changed text is no
    // longer due and Enter may leave.
    keys.press(Qt::Key_Backspace);
    keys.type("\n\n");
    // The count was not touched, yet its check runs because the row is in edit. The refusal
    // reaches the handler, and no message is expected.
    EXPECT_EQ(keys.focused(), "Počet");
    EXPECT_EQ(line.note.get(), "a");
    EXPECT_THAT(log, ElementsAre("refused"));
}

TEST_F(EditTest, EnterInADroppedListMovesOnOnlyFromAFreeComboBox) {
    open([this](ui::Editor& window) {
        window.form().comboBox("Jednotka", {"ks", "m"}, line.unit);
        ui::ComboBox& printer = window.form().comboBox("Tiskárna", {"A", "B"});
        printer.onSpace([this] { log << "space"; }).onTabExit([&](bool) { log << printer.currentText(); });
    });
    const auto chooseNext = [this] {
        for (const Qt::Key key : {Qt::Key_F4, Qt::Key_Down, Qt::Key_Return})
            keys.press(key);
    };
    // In the combo box bound to a field, Enter takes the choice and stays; in the free one it also
    // moves on, and the exit is reported after the choice, so "B" is logged.
    chooseNext();
    EXPECT_EQ(keys.focused(), "Jednotka");
    EXPECT_EQ(line.unit.get(), "m");
    keys.type("\n ");
    chooseNext();
    EXPECT_EQ(keys.focused(), "Zapiš");
    EXPECT_THAT(log, ElementsAre("space", "B"));
}

TEST_F(EditTest, DeadKeysMakeLettersAlsoWhenTypedAhead) {
    open([this](ui::Editor& window) {
        window.form().checkBox("Placeno");
        window.form().edit("Název").upperCase();
    });
    constexpr Qt::Key caron = Qt::Key_Dead_Caron, acute = Qt::Key_Dead_Acute;
    // The lone Shift must not use up the waiting caron. Caron and B give a plain B, Backspace
    // removes just the waiting acute, a blank turns the caron into a character of its own, and Tab
    // drops the last one and moves on.
    keys.typeAhead({Qt::Key_Tab, caron, Qt::Key_Shift, Qt::SHIFT | Qt::Key_D, acute, Qt::Key_A, caron, Qt::Key_U, caron,
                    Qt::Key_B, acute, Qt::Key_Backspace, Qt::Key_E, caron, Qt::Key_Space, caron, Qt::Key_Tab});
    EXPECT_EQ(keys.field("Název"), "ĎÁŮBEˇ");
    EXPECT_EQ(keys.focused(), "Zapiš");
}

TEST_F(EditTest, AFieldStaysSelectedWhenItsWindowIsActiveOnlyForAMoment) {
    open([](ui::Editor& window) { window.form().edit("Počet").set("2"); });
    keys.start([window = &keys.front()] {
        // The window gains and loses the activation before any event is handled, so its focus
        // handling runs when it is inactive again. Typing "3" then replaces "2" only if the text
        // is still selected.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window);
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(window);
    });
    keys.type("3");
    EXPECT_EQ(keys.field("Počet"), "3");
}

TEST_F(EditTest, AFailedPostKeepsTheEditorOpenWithWhatWasTyped) {
    const auto declare = [this](ui::Editor& window) { window.form().edit(line.note); };
    open(declare);
    keys.type("a\n\n");
    open(declare);
    keys.type("a\n\n");
    // The second row repeats the key "a", so the post fails; the window must stay open for the
    // text to be corrected and posted.
    keys.expectMessage("Záznam s tímto klíčem již existuje");
    EXPECT_EQ(keys.field("Text"), "a");
    keys.fill("Text", "b");
    keys.click("Zapiš");
    EXPECT_EQ(line.count(), 2);
}

TEST_F(EditTest, EnterInTheOpenCalendarChoosesADayAndStays) {
    open([this](ui::Editor& window) { window.form().edit(line.day); });
    keys.press(Qt::ALT | Qt::Key_Down);
    keys.press(Qt::Key_Right);
    keys.enter();
    EXPECT_EQ(keys.focused(), "Datum");
    // Opening the calendar again and pressing Escape closes only the calendar and keeps the 16th
    // chosen before.
    keys.lookUp("Datum");
    keys.press(Qt::Key_Escape);
    keys.type("\n\n");
    EXPECT_EQ(line.day.get(), QDate(2024, 3, 16));
}

TEST_F(EditTest, SpaceAndTabExitAreReported) {
    open([this](ui::Editor& window) {
        window.form().edit("Kód").onSpace([this] { log << "space"; }).onTabExit([this](bool backwards) {
            log << (backwards ? "back" : "on");
        });
    });
    // The blank is reported but not typed, so the text is "ab". Enter counts as leaving forwards,
    // and Shift with Enter as leaving backwards.
    keys.type("a b\n");
    keys.press(Qt::SHIFT | Qt::Key_Tab);
    keys.press(Qt::SHIFT | Qt::Key_Return);
    EXPECT_EQ(keys.field("Kód"), "ab");
    EXPECT_THAT(log, ElementsAre("space", "on", "back"));
}

/// A text, a code field whose only code is "A1", and a count; the focus is in the code field.
struct LeavingAField : EditTest {
    LeavingAField() {
        open([this](ui::Editor& window) {
            window.form().edit(line.note);
            const ui::Codes cards{.find = [this](const QString& code) { return find(code); },
                                  .pick = [&window](const QString&) { return pick(window); },
                                  .taken = [this] { log << "taken"; }};
            window.focus(window.form().edit(line.card).codes(cards));
            window.form().edit(line.pieces);
            // Logs the code as the row holds it when the command runs, which shows whether the
            // field was checked and written first.
            window.command("F8 Tisk", Qt::Key_F8, [this] { log << "print " + line.card.get(); });
        });
    }

    bool find(const QString& code) {
        if (code == "!") throw Error("Porucha");
        return code == "A1";
    }

    // Confirming the picker's empty window chooses "A1"; cancelling it chooses nothing.
    static std::optional<QString> pick(QWidget& owner) {
        return ui::Editor(&owner, "Výběr").run() ? std::optional<QString>("A1") : std::nullopt;
    }
};

struct Way {
    const char* name;
    void (*leave)(Keyboard&);
    // The caption of the control that has the focus afterwards; a command leaves it in the code
    // field.
    const char* endsIn;
};

struct EveryWayOfLeaving : LeavingAField, testing::WithParamInterface<Way> {};

INSTANTIATE_TEST_SUITE_P(, EveryWayOfLeaving,
                         testing::Values(Way{"Tab", [](Keyboard& keys) { keys.press(Qt::Key_Tab); }, "Počet"},
                                         Way{"ShiftTab", [](Keyboard& keys) { keys.press(Qt::SHIFT | Qt::Key_Tab); },
                                             "Text"},
                                         Way{"Enter", [](Keyboard& keys) { keys.enter(); }, "Počet"},
                                         Way{"Mouse", [](Keyboard& keys) { keys.click("Počet"); }, "Počet"},
                                         Way{"CommandKey", [](Keyboard& keys) { keys.press(Qt::Key_F8); }, "Karta"},
                                         Way{"CommandButton", [](Keyboard& keys) { keys.click("F8 Tisk"); }, "Karta"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EveryWayOfLeaving, AKnownCodeStaysTrimmed) {
    keys.type(" A1 ");
    GetParam().leave(keys);
    EXPECT_EQ(keys.focused(), GetParam().endsIn);
    EXPECT_EQ(line.card.get(), "A1");
    // Leaving may touch the check from several sides, such as focus loss and a command, but the
    // code must be reported once.
    EXPECT_EQ(log.count("taken"), 1);
}

TEST_P(EveryWayOfLeaving, AnUnknownCodeOpensThePickerOnceAndItsChoiceIsTaken) {
    keys.type("X");
    GetParam().leave(keys);
    keys.expectWindow("Výběr");
    keys.enter();
    keys.expectWindow("Položka");
    EXPECT_EQ(keys.focused(), GetParam().endsIn);
    EXPECT_EQ(keys.field("Karta"), "A1");
    // The command waits for the picker and then sees the chosen code; the ways that only move the
    // focus print nothing.
    EXPECT_EQ(log.contains("print A1"), GetParam().endsIn == QString("Karta"));
}

TEST_P(EveryWayOfLeaving, ACancelledPickerEmptiesTheFieldAndKeepsTheFocus) {
    keys.type("X");
    GetParam().leave(keys);
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Položka");
    EXPECT_EQ(keys.focused(), "Karta");
    EXPECT_EQ(keys.field("Karta"), "");
    // The log stays empty because a cancelled choice also stops the command that caused the check.
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(LeavingAField, ARefusalSwallowsTheClickOnConfirmAndAChoiceLetsItThrough) {
    keys.click("Zapiš");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Karta");
    // The same click that opens the picker goes on to confirm the window once a code has been
    // chosen, so no second click follows.
    keys.click("Zapiš");
    keys.enter();
    EXPECT_EQ(result, true);
    EXPECT_EQ(line.card.get(), "A1");
}

TEST_F(LeavingAField, CancellingLooksNothingUp) {
    keys.type("X");
    keys.click("Storno");
    EXPECT_EQ(result, false);
}

TEST_F(LeavingAField, ACodeThatSlippedPastTowardsCancelIsCheckedBeforeConfirming) {
    keys.type("X");
    keys.start([this] {
        // Moving the focus to the cancelling button skips the check, so "X" stays out of the row.
        // Confirming has to catch it later.
        auto& window = dynamic_cast<ui::Editor&>(keys.front());
        window.moveTo(window.cancellingButton());
    });
    EXPECT_EQ(keys.focused(), "Storno");
    EXPECT_EQ(line.card.get(), "");
    keys.click("Zapiš");
    keys.expectWindow("Výběr");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Karta");
}

TEST_F(LeavingAField, SwitchingToAnotherWindowChecksNothing) {
    keys.type("A");
    keys.start([this] {
        otherProgram.show();
        otherProgram.activateWindow();
    });
    keys.start([this] { otherProgram.hide(); });
    keys.expectWindow("Položka");
    // The row gets "A1" only if the field still holds "A" unselected when the window comes back;
    // otherwise "1" would replace it.
    keys.enter("1");
    EXPECT_EQ(line.card.get(), "A1");
}

TEST_F(LeavingAField, TheLookupButtonOpensThePickerAndACancelKeepsTheText) {
    keys.type("X");
    keys.lookUp("Karta");
    keys.press(Qt::Key_Escape);
    // Unlike a cancel after leaving the field, a cancel after the lookup button leaves the text
    // alone.
    EXPECT_EQ(keys.field("Karta"), "X");
    keys.lookUp("Karta");
    keys.enter();
    EXPECT_EQ(line.card.get(), "A1");
    EXPECT_EQ(keys.focused(), "Karta");
}

TEST_F(LeavingAField, ACheckThatThrowsRefuses) {
    keys.enter("!");
    keys.expectMessage("Porucha");
    EXPECT_EQ(keys.focused(), "Karta");
}

} // namespace
