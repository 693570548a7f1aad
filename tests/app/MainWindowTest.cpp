/*
 * Drives the program's main window as a user would, through menus, keys and messages, with a
 * database and a clock that the tests control. A common fixture starts the window at a known
 * place; the others serve to start it together with a window manager, to measure it on a real
 * screen or to answer file dialogs. The tests that need an X server are skipped elsewhere. What
 * happens on activation is brought about by opening and closing another window.
 */
#include "support/clerk/Clerk.h"

#include "platform/files/Files.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using testing::HasSubstr;

struct MainWindow : ClerkTest {
    // The position in these settings is the one to which the window is expected to return,
    // QPoint(30, 40).
    MainWindow() : ClerkTest(db::Engine::SQLite, "MainX=30\nMainY=40") {}

    // Closing the inner window activates the main one again, which sends it back to its place and,
    // on a new day, starts the sweep.
    void openAndCloseAWindow() {
        keys.menu({"Servis", "Nastavení zařízení"});
        keys.press(Qt::Key_Escape);
    }
};

TEST_F(MainWindow, NamesTheOwnerTheUserAndTheTime) {
    keys.expectWindow("Brelinda  4.93 - Sklad 0001");
    EXPECT_TRUE(keys.shows("Správce na 10.0.0.1"));
    EXPECT_TRUE(keys.shows("10:30:45"));
}

/// The start lets the window draw itself into a picture while the database opens.
TEST_F(MainWindow, LooksTheSameWhenItWasDrawnBeforeItWasShown) {
    // A second main window beside the fixture's. grab() lays it out and paints it before it has
    // been shown, which must leave no trace in size or picture.
    TZakladniForm drawnAhead;
    drawnAhead.grab();
    drawnAhead.showForStation();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&drawnAhead));
    EXPECT_EQ(drawnAhead.size(), mainWindow.size());
    EXPECT_EQ(drawnAhead.grab().toImage(), mainWindow.grab().toImage());
}

TEST_F(MainWindow, ReturnsToItsPlaceOnActivationAndSavesWhereItIsClosed) {
    mainWindow.move(200, 100);
    openAndCloseAWindow();
    EXPECT_EQ(mainWindow.pos(), QPoint(30, 40));

    // Without an activation in between the window stays where it was moved, and that place is read
    // back from the file.
    mainWindow.move(200, 100);
    keys.menu({"Konec"});
    keys.expectNoWindow();
    EXPECT_EQ(IniPrepare(folder()).mainPosition, QPoint(200, 100));
}

TEST_F(MainWindow, TabReachesTheToolBarWhoseButtonsEnterAndSpacePress) {
    EXPECT_EQ(mainWindow.focusWidget(), &mainWindow);
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(keys.focused(), "Sklad");
    keys.pressButton("Nabídky");
    keys.expectWindow("Přehled nabídek pronájmu");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Nabídky");
    keys.press(Qt::SHIFT | Qt::Key_Tab);
    EXPECT_EQ(keys.focused(), "Dodávky");
    keys.press(Qt::Key_Space);
    keys.expectWindow("Přehled příjmů od dodavatelů");
}

TEST_F(MainWindow, ClosesEvenWithoutItsConfigurationFile) {
    // The file goes only after the start, so it is closing that misses it: a message appears, and
    // the window closes all the same.
    QFile::remove(configurationFile(folder()));
    keys.closeWindow();
    EXPECT_THAT(keys.takeMessage().toStdString(), HasSubstr("Kvelmira.ini nenalezen !"));
    keys.expectNoWindow();
}

TEST_F(MainWindow, NoShortcutIsBoundTwice) {
    QSet<QKeySequence> bound;
    for (const QAction* action : mainWindow.findChildren<QAction*>())
        for (const QKeySequence& shortcut : action->shortcuts()) {
            // Qt triggers neither action when two enabled ones share a shortcut in the same
            // context.
            EXPECT_FALSE(bound.contains(shortcut)) << action->text();
            bound << shortcut;
        }
}

TEST_F(MainWindow, ActivationOnANewDaySweepsTheReservations) {
    EXPECT_EQ(Ciselnik(database).CIS_EXP.get(), clock.time.date());
    clock.time = clock.time.addDays(1);
    openAndCloseAWindow();
    // The sweep can still be running here; without the wait the counter could be read too early.
    mainWindow.sweep().wait();
    Ciselnik counters(database);
    counters.refresh();
    EXPECT_EQ(counters.CIS_EXP.get(), clock.time.date());
}

TEST_F(MainWindow, ChangesVatRatesOnlyAfterAYes) {
    addItem(database, {.vat = 20});
    // Gives the answer and returns the rate as a fresh cursor reads it: 20 stays after "Ne" and
    // becomes 21 after "Ano".
    const auto convert = [&](const QString& answer) {
        keys.menu({"Nastavení", "Servis", "Změna DPH 20->21, 14->15"});
        keys.answer("Spustit převod daně v sortimentu ?", answer);
        return Sortiment(database).SOR_DAN.get();
    };
    EXPECT_EQ(convert("Ne"), 20);
    EXPECT_EQ(convert("Ano"), 21);
    keys.expectMessage("Změna daně provedena ");
}

TEST_F(MainWindow, AFailedCommandShowsItsMessageAndTheProgramGoesOn) {
    keys.menu({"Změna DPH 20->21, 14->15"});
    // The hook is set once the command has been chosen and removed before the next window opens,
    // so that only the conversion meets the failure.
    database.setStatementHook([](const QString&) { throw Error("Disk je plný"); });
    keys.answer("Spustit převod daně v sortimentu ?", "Ano");
    database.setStatementHook({});
    keys.expectMessage("Disk je plný");
    openAndCloseAWindow();
    expectMainWindow();
}

/// A login that starts the window manager and the program at the same moment.
struct WindowManagerStartingWithIt : testing::Test, Firm {};

TEST_F(WindowManagerStartingWithIt, StillGetsTheMainWindowOnTheScreen) {
    if (QApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    // Fifty starts: the window manager comes a little before the window, at each moment of its own start, or after it.
    for (int leadMs = -50; leadMs < 200; leadMs += 5) {
        // A new window and a new manager for each start. From -50 up to 195 in steps of 5 makes
        // fifty; at -50 the window comes first and the manager 50 ms later.
        QProcess manager;
        TZakladniForm mainWindow;
        if (leadMs >= 0) {
            manager.start("openbox", {"--sm-disable"});
            QTest::qWait(leadMs);
            mainWindow.showForStation();
        } else {
            mainWindow.showForStation();
            QTest::qWait(-leadMs);
            manager.start("openbox", {"--sm-disable"});
            QTest::qWait(300);
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, 5'000)) << "the manager " << leadMs << " ms ahead";
        manager.terminate();
        manager.waitForFinished();
    }
}

/// On a real screen under a window manager, of the size and at the scale that the run gives.
struct FitsItsScreen : ClerkTest {
    QRect area() const { return mainWindow.screen()->availableGeometry(); }
    static QRect onScreen(const QWidget& widget) { return {widget.mapToGlobal(QPoint()), widget.size()}; }
    static std::string text(QRect r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }
};

TEST_F(FitsItsScreen, WithItsFrameEveryToolButtonAndTheClock) {
    if (QApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    // The window manager frames the window a moment after it is shown, and the window then fits itself again.
    const bool fits = QTest::qWaitFor(
        [&] {
            // A top margin of zero means that the manager has not framed the window yet, and the
            // fit would be measured too early.
            return mainWindow.windowHandle()->frameMargins().top() > 0 && area().contains(mainWindow.frameGeometry());
        },
        5'000);
    EXPECT_TRUE(fits) << text(mainWindow.frameGeometry()) << " on " << text(area());

    const QToolBar& tools = *mainWindow.findChild<QToolBar*>();
    std::vector<const QToolButton*> buttons;
    for (QAction* command : tools.actions()) {
        // The cast holds only as long as each action in the bar is shown by a tool button; a
        // separator is not.
        const auto* button = static_cast<const QToolButton*>(tools.widgetForAction(command));
        buttons.push_back(button);
        EXPECT_TRUE(button->isVisible() && area().contains(onScreen(*button))) << command->toolTip().toStdString();
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->toolTip(), command->toolTip());
        const QString shown = button->text();
        // A caption cut short passes if its start is right: "Dodá…" without its last character is
        // a beginning of "Dodávky".
        EXPECT_TRUE(shown == command->text() || (shown.endsWith(u'…') && command->text().startsWith(shown.chopped(1))))
            << shown.toStdString();
    }
    // Keeps a bar with missing commands from passing by the loop above alone; std::ranges::max
    // below also needs at least one button.
    ASSERT_EQ(buttons.size(), 12);
    const QList<QLabel*> labels = mainWindow.findChildren<QLabel*>();
    const auto clock = std::ranges::find_if(labels, [](const QLabel* label) { return label->text() == "10:30:45"; });
    ASSERT_NE(clock, labels.end());
    EXPECT_TRUE((*clock)->isVisible() && area().contains(onScreen(**clock))) << text(onScreen(**clock));

    // At 100 % the window fits every screen here as it always has: all buttons as wide as the widest, labels whole.
    if (mainWindow.devicePixelRatio() != 1) return;
    const auto widest = std::ranges::max(buttons, {}, [](const QToolButton* b) { return b->sizeHint().width(); });
    for (const QToolButton* button : buttons) {
        EXPECT_EQ(button->width(), widest->sizeHint().width()) << button->text().toStdString();
        EXPECT_EQ(button->text(), button->defaultAction()->text());
    }
}

struct TransferExports : ClerkTest {
    AnsweredFileDialogs fileDialogs;
};

TEST_F(TransferExports, WriteTheirFilesFromTheServiceMenuAndNothingWhenCancelled) {
    station.configuration.importFolder = folder();
    addItem(database, {.card = "100001"});
    const struct {
        const char* command;
        const char* marker;
    } exports[] = {{"Export sortimentu ( převod roku )", R"(TYP="Sor")"},
                   {"Export odběratelů ( převod roku )", R"(TYP="Odb")"},
                   {"Export stavu skladu jako výdejka ( Brelinda )", R"(TYP="Vyd")"},
                   {"Export stavu skladu jako výdejka ( prodej )", R"(TYP="Vyd")"},
                   {"Export zápůjček ( převod roku )", "<ZAPUJCKY>"},
                   {"Export blokací ( převod roku )", "<BLOKACE>"}};
    for (const auto& sample : exports) {
        const QString path = folder() + "/Prenos.XML";
        // nullopt stands for a cancelled dialog. This run comes first, while no file exists.
        fileDialogs.answer = std::nullopt;
        keys.menu({"Nastavení", "Servis", sample.command});
        EXPECT_FALSE(QFile::exists(path)) << sample.command;

        fileDialogs.answer = path;
        keys.menu({"Nastavení", "Servis", sample.command});
        EXPECT_TRUE(files::read(path).contains(sample.marker)) << sample.command;
        // Otherwise the next command would find this file at its check for the cancelled dialog.
        QFile::remove(path);
        expectMainWindow();
    }
}
