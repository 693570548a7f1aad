// Keys and clicks that come from the X server, while a window manager moves the focus in its own time.
// These run under scripts/with-window-manager.

#include "platform/ui/Application.h"
#include "platform/ui/Editor.h"
#include "support/Printing.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct UnderAWindowManager : testing::Test {
    static constexpr int patienceMs = 60'000;

    QStringList log;
    QMainWindow home;
    QProcess hands;

    void SetUp() override {
        if (QApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
        ui::setUpApplication();
        home.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&home, patienceMs));
    }

    /// Runs the window while xdotool follows the script. If keys are lost, every window is closed in the end.
    bool run(ui::Window& window, const std::function<QString()>& script) {
        QTimer watch, limit;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!window.isActiveWindow()) return;
            watch.stop();
            hands.start("sh", {"-c", script()});
        });
        QObject::connect(&limit, &QTimer::timeout, [] {
            ADD_FAILURE() << "the windows are still open";
            for (QWidget* open : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(open)) dialog->reject();
        });
        watch.start(10);
        limit.start(patienceMs);
        const bool confirmed = window.run();
        hands.waitForFinished();
        return confirmed;
    }

    /// Codes that begin with "k" are known; any other opens a picker, where Enter chooses "picked".
    ui::Codes cards(QWidget& owner) {
        return {.find = [](const QString& code) { return code.startsWith('k'); },
                .pick = [this, &owner](const QString& typed) -> std::optional<QString> {
                    log << "picker " + typed;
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
            const bool isKnown = i % 3 != 0;
            script += isKnown ? QString(" F2 k %1").arg(i % 10) : " F2 x Return";
            script += QString(" Return 1 %1 Return Return").arg(i % 7);
            if (!isKnown) expected << "picker x";
            expected << (isKnown ? QString("k%1").arg(i % 10) : "picked") + QString(":1%1").arg(i % 7);
        }
        run(document, [&] { return script + " Escape"; });
        ASSERT_EQ(std::exchange(log, {}), expected) << "with " << delayMs << " ms between keys";
    }
}

TEST_F(UnderAWindowManager, AnotherProgramChecksNothingAndARefusalSwallowsTheClick) {
    ui::Editor editor(&home, "Položka");
    ui::Edit& card = editor.form().edit("Karta").codes(cards(editor));
    const bool confirmed = run(editor, [&] {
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
    EXPECT_THAT(log, ElementsAre("picker xy"));
}

} // namespace
