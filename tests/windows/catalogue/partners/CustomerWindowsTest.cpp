/*
 * Works the customer windows through the keyboard as a clerk would, then checks the outcome in the
 * grid in front and in the stored rows. The fixture holds the recurring steps, and the tests chain
 * them from the overview into the editor, its pages, the discounts and the branches. Each step
 * relies on the window and focus left by the step before it, so the order of the key presses
 * matters.
 */
#include "support/clerk/Clerk.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto overview = "Přehled odběratelů";

struct CustomerWindows : ClerkTest {
    void openOverview() { keys.press(Qt::SHIFT | Qt::Key_F2); }
    void nextPage(int times = 1) { keys.press(Qt::CTRL | Qt::Key_Tab, times); }

    // The number is typed first, although it is the last parameter, because a new editor opens
    // with the focus on that field; the others are reached by their labels. An argument left out
    // is entered as an empty field.
    void enterCustomer(const QString& name, const QString& alias = {}, const QString& number = {}) {
        keys.press(Qt::Key_F2);
        keys.enter(number);
        keys.fill("Oficiální název firmy", name);
        keys.fill("Alias firmy pro hledání", alias);
        keys.tabTo("Fax");
        keys.enter();
        keys.pressButton("Zapiš");
    }

    /// From the first page of an editor: a discount on a card and one on a group.
    void enterDiscounts(const QString& onCard, const QString& onGroup) {
        // Counted from the first page: three pages on are the card discounts, one more the group
        // discounts, and a further step brings the first test back to IČO.
        nextPage(3);
        keys.press(Qt::Key_F4);
        keys.press(Qt::Key_F2);
        keys.enter("ZB0001");
        EXPECT_TRUE(keys.shows("Rám lešení"));
        keys.enter(onCard);
        keys.screenshot("card-discount");
        keys.pressButton("Zapiš");
        EXPECT_THAT(grid.column("SLK_KAV"), ElementsAre("ZB0001"));
        keys.screenshot("card-discounts");

        nextPage();
        keys.press(Qt::Key_F2);
        keys.enter();
        keys.expectWindow("Přehled skupin sortimentu");
        keys.enter();
        keys.enter(onGroup);
        keys.screenshot("group-discount");
        keys.pressButton("Zapiš");
    }

    GridReader grid{keys};
};

TEST_F(CustomerWindows, ACustomerWithTwoBranchesAndDiscountsByKeysAlone) {
    addItem(database, {.card = "ZB0001"});
    openOverview();
    enterCustomer("Stavby Čermák", "cermak", "12345678");
    EXPECT_EQ(grid.selected("EXT_KOD"), "0000002");
    EXPECT_EQ(grid.selected("EXT_DIC"), "CZ12345678");
    keys.screenshot("customers");

    keys.press(Qt::Key_F4);
    keys.screenshot("customer");
    enterDiscounts("150", "-20");
    nextPage();
    EXPECT_EQ(keys.focused(), "IČO");
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F10);
    keys.expectWindow("Přehled distr. míst Stavby Čermák");
    keys.press(Qt::Key_F2);
    keys.enter("Most přes Labe");
    keys.screenshot("branch");
    nextPage();
    keys.screenshot("branch-terms");
    nextPage();
    keys.fill("Základní ceny pronájmu dle ceníku", "D");
    keys.pressButton("Zapiš");
    // Only one branch was entered; 001 is there already for a customer just stored, so the new one
    // is 002.
    EXPECT_THAT(grid.column("ID"), ElementsAre("001", "002"));
    EXPECT_EQ(grid.selected("POS_FIR"), "Most přes Labe");
    keys.screenshot("branches");

    keys.press(Qt::Key_F4);
    enterDiscounts("5", "7");
    // The group is fixed once the discount exists. Only the value changes, from 7 to 8, and it
    // must replace the row, not add a second one.
    keys.press(Qt::Key_F4);
    EXPECT_FALSE(keys.isEnabled("Skupina sortimentu"));
    keys.enter("8");
    keys.pressButton("Zapiš");
    keys.pressButton("Zapiš");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(grid.selected("EXT_CIS"), "2");

    // A discount of the customer itself is stored under branch 000, one of a branch under its own
    // number. Values above 100 and below zero are kept as typed.
    EXPECT_THAT(rowsOf(SlevaKarta(database), {"SLK_ODB", "SLK_ODP", "SLK_NAC", "SLK_SLE", "SLK_CEN"}),
                ElementsAre("0000002|000|Rám lešení|150|C", "0000002|002|Rám lešení|5|C"));
    EXPECT_THAT(rowsOf(SlevaSkupina(database), {"SLS_ODP", "SLS_NAC", "SLS_SLE", "SLS_CEN"}),
                ElementsAre("000|Nezařazeno|-20|C", "002|Nezařazeno|8|C"));
    EXPECT_THAT(rowsOf(OdbPob(database), {"POS_CEP", "POS_OLD", "POS_INF"}).last(), "D|N|Ne");
}

TEST_F(CustomerWindows, EveryKindOfSearch) {
    openOverview();
    enterCustomer("Čermák", "žula", "30000000");
    enterCustomer("Cihlář", "šíma", "10000000");
    enterCustomer("Chalupa", "sud", "20000000");

    // The first number counts the Down presses in the choice of search: 0 goes by name, 1 by
    // alias, 2 by number, 3 by code. Case does not matter, as Š finds the alias šíma.
    const std::vector<std::tuple<int, QString, QString>> searches{
        {0, "če", "Čermák"}, {0, "ch", "Chalupa"}, {1, "Š", "Cihlář"}, {2, "3", "Čermák"}, {3, "0000004", "Chalupa"}};
    for (const auto& [way, text, found] : searches) {
        keys.press(Qt::Key_F5);
        keys.press(Qt::Key_Down, way);
        keys.enter();
        keys.enter(text);
        EXPECT_EQ(grid.selected("EXT_NAC"), found) << text;
    }
}

TEST_F(CustomerWindows, TheEditorRefusesAnEmptyNameAndAListOfTheWrongUse) {
    openOverview();
    keys.press(Qt::Key_F2);
    keys.fill("Oficiální název firmy", "  ");
    keys.enter();
    keys.expectMessage("Název firmy je prázdný !!!");
    nextPage();
    keys.screenshot("customer-terms");
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F2);
    nextPage(2);
    keys.screenshot("customer-prices");
    keys.enter("C");
    EXPECT_THAT(grid.column("CEN_KOD"), ElementsAre("A", "B", "E"));
    keys.screenshot("price-lists");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.field("EXT_CEN"), "");
    // The picker offered three lists, yet the shared table counts seven once it has closed.
    EXPECT_EQ(data.ffCeniky.count(), 7);
    keys.enter("B");
    keys.pressButton("Zapiš");
    EXPECT_EQ(keys.focused(), "EXT_MES");
    EXPECT_TRUE(keys.control("IČO").isVisible());

    keys.press(Qt::Key_Escape);
    enterCustomer("Novák");
    // Two editors were cancelled before this, and the code is still the next one: a customer that
    // is not stored uses up no number.
    EXPECT_EQ(grid.selected("EXT_KOD"), "0000002");
}

TEST_F(CustomerWindows, ACorrectionKeepsTheModeAndTheRetiredMark) {
    overwrite(data.ffOdberatele.EXT_KAL, "B");
    overwrite(data.ffOdberatele.EXT_OLD, "A");
    openOverview();
    keys.press(Qt::Key_F4);
    keys.fill("Telefon", "123");
    keys.click("Zapiš");
    EXPECT_THAT(rowsOf(Odberatele(database), {"EXT_TEL", "EXT_KAL", "EXT_OLD"}), ElementsAre("123|B|A"));
}

TEST_F(CustomerWindows, AFailedStoreIsReportedAndLeavesNoRow) {
    openOverview();
    // Taken before the fault is set and compared as a whole, so a trace of the failed store in
    // another table would show as well.
    const QStringList before = contentsOf(database);
    const Fault fault(database, [](const QString& sql) { return sql.startsWith("INSERT") && sql.contains("ext0001"); });
    enterCustomer("Novák");
    keys.takeMessage();
    EXPECT_EQ(grid.rows().size(), 1);
    EXPECT_EQ(contentsOf(database), before);
}

TEST_F(CustomerWindows, RightsGuardTheCommandsAndThePriceLists) {
    denyRight(station, Right::Branches);
    openOverview();
    keys.press(Qt::Key_F4);
    nextPage(2);
    EXPECT_FALSE(keys.isEnabled("EXT_CEN") || keys.isEnabled("EXT_CEP"));
    keys.press(Qt::Key_Escape);

    // Denied while the overview is already open: the rights must count at the key press, not just
    // on opening.
    denyRight(station, Right::NewCustomer);
    denyRight(station, Right::EditCustomer);
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_F4);
    keys.expectWindow(overview);
    keys.press(Qt::Key_F10);
    EXPECT_FALSE(keys.isEnabled("F2 Nový") || keys.isEnabled("F4 Oprava"));
    keys.press(Qt::CTRL | Qt::Key_Delete);
    keys.answer("Delete record?", "Ano");
    EXPECT_THAT(grid.rows(), IsEmpty());
}

} // namespace
