/*
 * Checks what the editor of the owner's units accepts and stores, by comparing the messages and
 * the last row of the table. The fixture adds unit 0002 before it opens the list, so there is a
 * used code to refuse and a row to correct.
 */
#include "support/clerk/Clerk.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"

namespace {

struct OwnUnits : ClerkTest {
    OwnUnits() {
        addUnit(database, {.code = "0002"});
        keys.menu({"Číselníky", "Vnitřní jednotky vlastníka"});
    }

    QString lastUnit() { return rowsOf(Prodejny(database), {"ORG_KOD", "ORG_NAC", "ORG_CEN", "ORG_SLE"}).last(); }

    GridReader grid{keys};
};

TEST_F(OwnUnits, ANewCodeHasFourCharactersAndIsUnused) {
    keys.press(Qt::Key_F2);
    keys.press(Qt::SHIFT | Qt::Key_Tab, 2);
    keys.enter();
    keys.expectMessage("Číslo pobočky musí být 4 místné !");
    keys.enter("12");
    keys.expectMessage("Číslo pobočky musí být 4 místné !");
    keys.enter("0002");
    keys.expectMessage("Toto číslo je již použito !");
    keys.enter("0003");
    keys.enter("Jih");
    // Typed small, stored as the capital B.
    keys.fill("ORG_CEN", "b");
    keys.screenshot("unit");
    keys.pressButton("Zapiš");
    keys.screenshot("units");
    EXPECT_EQ(lastUnit(), "0003|Jih|B|0");
}

TEST_F(OwnUnits, ADiscountThatIsNoNumberStoresNothing) {
    const QString before = lastUnit();
    keys.press(Qt::Key_F2);
    keys.enter("0003");
    keys.fill("Sleva v % od ceníku", "x");
    keys.pressButton("Zapiš");
    keys.expectMessage("Neplatná data vstupu");

    // 0002 is the last unit, the one row that lastUnit reads, so a correction stored in part would
    // show in the comparison below.
    grid.select("0002");
    keys.press(Qt::Key_F4);
    keys.enter("Jiný název");
    keys.fill("Sleva v % od ceníku", "x");
    keys.pressButton("Zapiš");
    keys.takeMessage();
    EXPECT_FALSE(data.ffProdejny.isEditing());
    EXPECT_EQ(lastUnit(), before);
}

} // namespace
