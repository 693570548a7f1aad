// What only the real program on a real desktop shows.

#include "Workstation.h"
#include "core/tables/Users.h"
#include "support/firm/Rows.h"

#include <gmock/gmock.h>

namespace {

// Starts the program on SQLite before each test, waits for its main window and drives it by keys
// alone. Each test ends the program with alt+o and wants exit code 0 from finish(), so a program
// that hangs or crashes fails it too. The last test opens the database only after that end and
// reads the names that were saved.
constexpr auto mainWindow = "Brelinda";

struct Desktop : testing::Test {
    Workstation at{db::Engine::SQLite};

    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running.
        if (qEnvironmentVariable("QT_QPA_PLATFORM") != "xcb") GTEST_SKIP() << "needs an X server";
        at.start();
        at.await(mainWindow);
    }
};

TEST_F(Desktop, ASecondStartBringsTheMinimisedProgramBack) {
    Workstation::run("xdotool", {"getactivewindow", "windowminimize", "--sync"});
    EXPECT_EQ(at.startAgain(), 0);
    at.await(mainWindow);
    at.press("alt+o");
    EXPECT_EQ(at.finish(), 0);
}

TEST_F(Desktop, AKilledProgramDoesNotBlockTheNextStart) {
    at.kill();
    at.start();
    at.await(mainWindow);
    at.press("alt+o");
    EXPECT_EQ(at.finish(), 0);
}

TEST_F(Desktop, LettersMadeWithDeadKeysKeepTheirPlaceWhenTypedAhead) {
    Workstation::run("setxkbmap", {"cz"});
    at.press("alt+n Down Right Return");
    at.await("Přehled uživatelů");
    // A dead key joins the letter after it: dead_caron T gives Ť and dead_acute a gives á, so the
    // whole reads Ťopáňová.
    const QString name = "dead_caron T o p dead_acute a dead_caron n o v dead_acute a";
    const QString save = " Tab Tab Tab Tab Return Return Return";
    at.whileBusy([&] { at.press("F2 x Tab x Tab Tab " + name + save + " F10"); }); // begun in the grid
    at.await("Přehled práv uživatele");
    at.press("Escape F2");
    at.await("Editace položky uživatele");
    at.whileBusy([&] { at.press("y Tab y Tab Tab " + name + save + " Escape alt+o"); }); // begun in a field
    EXPECT_EQ(at.finish(), 0);
    Workstation::run("setxkbmap", {"us"});

    db::Database database(at.settings());
    EXPECT_THAT(rowsOf(Uzivatele(database), {"USR_NAC"}), testing::ElementsAre("Správce", "Ťopáňová", "Ťopáňová"));
}

} // namespace
