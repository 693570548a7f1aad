/*
 * Covers the list of users, their passwords and their rights, all worked by keys as the signed-in
 * user. A right comes from the user's group unless the user has a row of their own, and the list
 * names the source beside the value. Tests compare the grid with HasRight on the station, so a
 * change has to take effect at once and not merely be displayed. Labels and passwords are read
 * straight from the tables by the helpers.
 */
#include "core/users/Password.h"
#include "support/clerk/Clerk.h"
#include "support/keys/GridReader.h"

namespace {

using testing::ElementsAre;

struct Users : ClerkTest {
    void openUsers() { keys.menu({"Uživatelé", "Přehled uživatelů"}); }

    // Looks the label up by the code of the right, so that tests can find its grid row without
    // repeating the text.
    QString nameOf(Right right) {
        UziPopPrav definition(database);
        definition.find(definition.KEY, codeOf(right));
        return definition.URT_NAC;
    }

    // Opens the table anew on each call and so reads what is stored at that moment; an unknown
    // code gives a null string.
    QString storedPassword(const QString& code) {
        Uzivatele user(database);
        return user.locate(user.USR_KOD, code) ? user.USR_PSW.get() : QString();
    }

    void answerDelete(const QString& button) {
        keys.press(Qt::Key_Delete);
        keys.answer("Odvodit právo od uživ. skupiny ?", button);
    }

    GridReader grid{keys};
};

TEST_F(Users, AUserIsAddedWithAGroupFromThePicker) {
    openUsers();
    keys.press(Qt::Key_F2);
    keys.expectWindow("Editace položky uživatele");
    // Each line break is an Enter that moves to the next field, and the two empty entries pass
    // over fields left as they are.
    keys.type("002\nnovak\ntajne\nNovák Jan\n\n\nJN\n");
    // An unknown group code opens the picker instead of being accepted, and leaving the picker
    // returns to the same field.
    keys.enter("XXX");
    keys.expectWindow("Přehled skupin uživatelů");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Uživatelská skupina");

    keys.enter();
    grid.select("Uživatelé");
    keys.screenshot("groups");
    keys.press(Qt::Key_Return);
    keys.screenshot("user");
    keys.pressButton("Zapis");
    EXPECT_EQ(grid.selected(), "002 | UZI | Novák Jan | NOVAK | JN");
    keys.screenshot("users");
    EXPECT_TRUE(isHashed(storedPassword("002")));
    // The password was typed as "tajne" but matches in capitals, just as the login "novak" appears
    // as NOVAK in the row.
    EXPECT_TRUE(passwordMatches(storedPassword("002"), "TAJNE"));
}

TEST_F(Users, AnEmptyPasswordEntryKeepsTheOldOneOrGivesTheEmptyOne) {
    const QString before = storedPassword("001");
    openUsers();
    keys.press(Qt::Key_F4);
    keys.fill("Plné jméno", "Ředitel");
    keys.click("Zapis");
    EXPECT_EQ(grid.selected("USR_NAC"), "Ředitel");
    // The stored text itself must be unchanged, which is stricter than still matching the same
    // password.
    EXPECT_EQ(storedPassword("001"), before);

    // The same code is entered twice, first cancelled and then saved; the single "003" in the list
    // shows that the cancelled entry left no row.
    for (const char* button : {"Storno", "Zapis"}) {
        keys.press(Qt::Key_F2);
        keys.type("003");
        keys.click(button);
    }
    EXPECT_THAT(grid.column("Kód"), ElementsAre("001", "003"));
    EXPECT_TRUE(isHashed(storedPassword("003")));
    EXPECT_TRUE(passwordMatches(storedPassword("003"), ""));
}

TEST_F(Users, AnOwnRowOverridesTheGroupUntilItIsDeleted) {
    const QString right = nameOf(Right::EditUsers);
    openUsers();
    keys.press(Qt::Key_F10);
    keys.expectWindow("Přehled práv uživatele");
    grid.select(right);
    EXPECT_EQ(grid.selected(), right + " | Skupina | Ano");
    keys.press(Qt::Key_F4);
    EXPECT_EQ(grid.selected(), right + " | Uživatel | Ne");
    keys.screenshot("rights");

    keys.press(Qt::Key_Escape);
    EXPECT_FALSE(keys.isEnabled("F2 Nový"));
    // The user has just lost the right to edit users, so both keys must do nothing and leave the
    // list in front.
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_F4);
    keys.expectWindow("Přehled uživatelů");

    keys.press(Qt::Key_F10);
    grid.select(right);
    answerDelete("Storno");
    EXPECT_FALSE(HasRight(station, Right::EditUsers));
    answerDelete("Ano");
    EXPECT_EQ(grid.selected(), right + " | Skupina | Ano");
    EXPECT_TRUE(HasRight(station, Right::EditUsers));
    // The row is derived from the group again, so there is no own row left to delete and even a
    // confirmed question ends in a refusal.
    answerDelete("Ano");
    keys.expectMessage("Nelze měnit odvozená práva");
}

TEST_F(Users, AGroupsRightReachesItsUsers) {
    keys.menu({"Přehled skupin uživatelů"});
    keys.press(Qt::Key_Return);
    keys.press(Qt::Key_F10);
    keys.expectWindow("Přehled práv skupiny uživatelů");
    const QString right = nameOf(Right::ChangeRights);
    grid.select(right);
    // Delete must leave the group's list in front, because the following F4 has to reach the row
    // and turn the right off.
    keys.press(Qt::Key_Delete);
    keys.press(Qt::Key_F4);
    EXPECT_FALSE(HasRight(station, Right::ChangeRights));

    EXPECT_FALSE(keys.isEnabled("F4 Změna"));
    keys.press(Qt::Key_F4);
    // A working F4 would have turned the value back to "Ano"; the disabled one leaves it at "Ne".
    EXPECT_EQ(grid.selected(), right + " | Skupina | Ne");
}

} // namespace
