/*
 * Sends real key presses and clicks through xdotool to windows on an X server, to check that none
 * goes astray while windows open, close or lose the focus. The scripts are built in advance and
 * run while the windows work; the log collects the finished lines and the picker's calls in the
 * order they happen. Both tests use card codes whose check may open a further window.
 */
#include "platform/ui/Editor.h"
#include "support/Printing.h"
#include "support/keys/XServer.h"

#include <QPushButton>

using testing::ElementsAre;

namespace {

struct UnderAWindowManager : XServerTest {
    QStringList log;

    /// Codes that begin with "k" are known; any other opens a picker, where Enter chooses "picked".
    ui::Codes cards(QWidget& owner) {
        return {.find = [](const QString& code) { return code.startsWith('k'); },
                .pick = [this, &owner](const QString& typed) -> std::optional<QString> {
                    log << "picker " + typed;
                    // Esc in the picker returns no code and leaves the choice unmade.
                    if (!ui::Editor(&owner, "Výběr").run()) return {};
                    return "picked";
                }};
    }
};

TEST_F(UnderAWindowManager, NoKeyIsLostWhileDialogsOpenAndClose) {
    for (const int delayMs : {0, 1, 4}) {
        ui::Window document(&home, "Doklad");
        document.key(Qt::Key_F2, [&] {
            ui::Editor line(&document, "Položka");
            ui::Edit& card = line.form().edit("Karta").codes(cards(line));
            ui::Edit& count = line.form().edit("Počet", ui::Kind::Integer);
            if (line.run()) log << card.text() + ':' + count.text();
        });

        QString script = QString("xdotool key --delay %1").arg(delayMs);
        QStringList expected;
        for (int i = 0; i < 20; ++i) {
            // Round 0 types x, and its first Return opens the picker, the second chooses: "picker
            // x", then "picked:10". Round 1 types k1 and needs one Return to move on: "k1:11". The
            // last two Returns reach the confirming button and press it.
            const bool isKnown = i % 3 != 0;
            script += isKnown ? QString(" F2 k %1").arg(i % 10) : " F2 x Return";
            script += QString(" Return 1 %1 Return Return").arg(i % 7);
            if (!isKnown) expected << "picker x";
            expected << (isKnown ? QString("k%1").arg(i % 10) : "picked") + QString(":1%1").arg(i % 7);
        }
        run(document, [&] { return script + " Escape"; });
        // Taking the log out with exchange lets the next delay start with an empty one.
        ASSERT_EQ(std::exchange(log, {}), expected) << "with " << delayMs << " ms between keys";
    }
}

TEST_F(UnderAWindowManager, AnotherProgramChecksNothingAndARefusalSwallowsTheClick) {
    ui::Editor editor(&home, "Položka");
    ui::Edit& card = editor.form().edit("Karta").codes(cards(editor));
    const bool confirmed = run(editor, [&] {
        // The button's place is worked out inside the callback, as it depends on where the window
        // stands on the screen.
        const QPoint confirm = editor.confirmButton().mapToGlobal(editor.confirmButton().rect().center());
        const QString click = QString("xdotool mousemove %1 %2 click 1").arg(confirm.x()).arg(confirm.y());
        const QString picker = "xdotool search --sync --onlyvisible --name '^V.*r$'";
        // The root window stands in for another program.
        return QStringList{"xdotool key x",
                           "xdotool windowfocus $(xdotool search --maxdepth 0 --name '')",
                           QString("xdotool windowactivate --sync %1").arg(editor.winId()),
                           "xdotool key y",
                           click,
                           picker,
                           "xdotool key Escape k 1 Return Return"}
            .join(';');
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(card.text(), "k1");
    // Leaving for the other window with "x" typed opened no picker. The click on the confirming
    // button did, with "xy", and was itself used up; otherwise the keys after Esc could not have
    // corrected the card to "k1".
    EXPECT_THAT(log, ElementsAre("picker xy"));
}

} // namespace
