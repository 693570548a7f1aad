/*
 * Checks password hashing, the two ways of logging in, the choice between them, and the rights of
 * the user logged in. A login by system name needs no password, while one by password also
 * replaces a readable stored password with its hash. logIn tries the system name first unless the
 * configuration demands the dialog, and falls back to the dialog when that name is unknown. A
 * failed attempt leaves the station's user as it was.
 */
#include "core/users/Login.h"
#include "core/users/Password.h"
#include "support/firm/Firm.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Login = FirmTest;

TEST(Password, AHashIsSaltedAndForgivesBlanksAndTheCaseOfPlainLetters) {
    const QString stored = hashPassword(" Klíč ");

    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_NE(stored, hashPassword(" Klíč "));
    EXPECT_TRUE(passwordMatches(stored, "kLíč"));
    // Only plain letters are compared without case: "kLíč" matches "Klíč", but "KLÍČ" differs in Í
    // and Č. The stored hash itself does not serve as a password.
    for (const QString& wrong : {QString("KLÍČ"), QString(), stored})
        EXPECT_FALSE(passwordMatches(stored, wrong)) << wrong;
}

TEST_F(Login, TheSystemNameIsCutAndUpperCasedFullyAndBringsNoContacts) {
    addUser(database, {.login = "NOVÁKOVÁJA", .storedPassword = "x", .phone = "601"});

    // The name is upper-cased, accented letters included, and cut to ten characters:
    // "novákovájana" becomes NOVÁKOVÁJA.
    ASSERT_TRUE(logInBySystemName(station, "novákovájana"));
    EXPECT_EQ(station.user.initials, "JN");
    EXPECT_EQ(station.user.phone, "");
}

TEST_F(Login, AnUnknownNameFailsSilentlyAndAWrongPasswordAloud) {
    addUser(database, {.login = "NOVÁKOVÁJA", .storedPassword = "x"});
    // A user with an empty login must not be found by an empty name.
    addUser(database, {.code = "003", .login = ""});

    // A typed name is neither cut nor matched by its beginning, and its accented letters must have
    // the stored case: "novákovája" fails on á, while "novÁkovÁja" below finds the user.
    for (const char* name : {"novákovája", "NOVÁKOVÁJANA", "NOV", ""})
        EXPECT_FALSE(logInByPassword(station, {name, "x"})) << name;
    EXPECT_FALSE(logInBySystemName(station, ""));
    EXPECT_THAT(messages.take(), IsEmpty());

    EXPECT_FALSE(logInByPassword(station, {"novÁkovÁja", ""}));
    EXPECT_THAT(messages.take(), ElementsAre("Neplatné heslo !!!"));
    EXPECT_EQ(station.user.code, "001");
    ASSERT_TRUE(data.ffUzivatele.locate(data.ffUzivatele.USR_KOD, "002"));
    // A failed attempt must not turn the readable password into a hash.
    EXPECT_EQ(data.ffUzivatele.USR_PSW.get(), "x");
}

TEST_F(Login, AReadablePasswordBecomesAHashAtItsFirstUse) {
    addUser(database, {.storedPassword = "Tajne ", .phone = "601", .email = "jan@example.cz"});

    // The readable password is compared as leniently as a hash, so " tajne" matches "Tajne ".
    ASSERT_TRUE(logInByPassword(station, {"novak", " tajne"}));
    EXPECT_EQ(station.user.phone, "601");
    EXPECT_EQ(station.user.email, "jan@example.cz");
    ASSERT_TRUE(data.ffUzivatele.last());
    EXPECT_TRUE(isHashed(data.ffUzivatele.USR_PSW));
    EXPECT_TRUE(logInByPassword(station, {"NOVAK", "TAJNE"}));
}

TEST_F(Login, TheDialogIsAskedWhenConfiguredOrWhenTheSystemUserIsUnknown) {
    // A cancelled dialog makes the login fail, so a success with this callback shows that the
    // dialog's answer was not needed.
    const auto cancel = [] { return std::nullopt; };
    EXPECT_TRUE(logIn(station, cancel));

    station.configuration.loginForm = true;
    EXPECT_FALSE(logIn(station, cancel));
    EXPECT_TRUE(logIn(station, [&] { return Credentials{station.user.login, "heslo"}; }));

    station.configuration.loginForm = false;
    // The system user's row is removed and another user added, so the system name finds nobody and
    // the dialog decides.
    data.ffUzivatele.removeAll();
    addUser(database);
    EXPECT_FALSE(logIn(station, cancel));
    EXPECT_TRUE(logIn(station, [] { return Credentials{"novak", ""}; }));
    EXPECT_THAT(messages.take(), IsEmpty());
}

using Rights = FirmTest;

TEST_F(Rights, AUsersOwnRowDecidesEvenWhenItDenies) {
    EXPECT_TRUE(HasRight(station, Right::Contracts));
    // The denial touches this one right; OlderContracts stays granted.
    denyRight(station, Right::Contracts);
    EXPECT_FALSE(HasRight(station, Right::Contracts));
    EXPECT_TRUE(HasRight(station, Right::OlderContracts));

    // The new user gets no rights of their own, and those of the user logged in before must not
    // carry over.
    addUser(database);
    ASSERT_TRUE(logInBySystemName(station, "novak"));
    EXPECT_FALSE(HasRight(station, Right::OlderContracts));
}
