/*
 * Starts the program on a test installation and works its login by keystrokes, ending in a main
 * window or a refusal. The fixture prepares users and settings before the start and keeps the
 * start's result, which the tests check together with what the screen shows.
 */
#include "app/program/Program.h"

#include "support/firm/Installation.h"
#include "support/firm/Makers.h"
#include "support/keys/Keyboard.h"

#include <QFile>

struct StartOfProgram : testing::Test, Installation {
    void start() {
        keys.start([this] { started = program.start(folder()); });
    }

    void startWithDialog() {
        db::Database database(settings());
        addUser(database, {.login = "NOVAK", .name = "Novák Jan", .storedPassword = "TAJNE"});
        configure("LoginForm=1");
        start();
        keys.expectWindow("Přihlašovací dialog uživatele");
    }

    // The last Enter, with both fields already filled in, confirms the dialog.
    void logIn(const QString& name, const QString& password) {
        startWithDialog();
        keys.enter(name);
        keys.enter(password);
        keys.screenshot("login");
        keys.enter();
    }

    void expectEnd() {
        keys.expectNoWindow();
        EXPECT_EQ(started, false);
    }

    // Empty until program.start() returns. An empty optional equals neither true nor false, so a
    // start still waiting in its dialog fails either check.
    std::optional<bool> started;
    Program program;
    Keyboard keys;
};

TEST_F(StartOfProgram, TheSystemUserNeedsNoDialog) {
    start();
    EXPECT_EQ(started, true);
    EXPECT_TRUE(keys.shows("Správce na " + Data->address));
}

TEST_F(StartOfProgram, NameAndPasswordLeadToTheMainWindow) {
    // Lower case on purpose: "novak" and "tajne" must match the stored NOVAK and TAJNE.
    logIn("novak", "tajne");
    EXPECT_EQ(started, true);
    EXPECT_TRUE(keys.shows("Novák Jan na " + Data->address));
}

TEST_F(StartOfProgram, AWrongPasswordEndsItWithAMessage) {
    logIn("novak", "jine");
    keys.expectMessage("Neplatné heslo !!!");
    expectEnd();
}

TEST_F(StartOfProgram, ACancelledLoginEndsItSilently) {
    startWithDialog();
    keys.press(Qt::Key_Escape);
    expectEnd();
}

TEST_F(StartOfProgram, AMissingConfigurationEndsItWithOneMessage) {
    QFile::remove(configurationFile(folder()));
    start();
    EXPECT_TRUE(keys.takeMessage().endsWith("Kvelmira.ini nenalezen !"));
    expectEnd();
}
