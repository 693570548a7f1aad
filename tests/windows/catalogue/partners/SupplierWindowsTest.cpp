/*
 * Enters suppliers by keys, finds them again by name, number and code, and checks that none is
 * started when no number can be drawn. The constructor opens the supplier list, so each test
 * begins there.
 */
#include "support/clerk/Clerk.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"

namespace {

using testing::ElementsAre;

struct SupplierWindows : ClerkTest {
    SupplierWindows() { keys.press(Qt::SHIFT | Qt::Key_F3); }

    void fillSupplier(const QString& name, const QString& number) {
        keys.enter(number);
        keys.fill("Název 1ř.", name);
        keys.screenshot("supplier");
        keys.tabTo("DOD_STA");
        keys.enter();
        EXPECT_EQ(keys.focused(), "Typ dodavatele");
        keys.pressButton("Zapiš");
    }

    GridReader grid{keys};
};

TEST_F(SupplierWindows, AreNumberedWhenStartedAndFoundByEveryKindOfSearch) {
    keys.press(Qt::Key_F4);
    fillSupplier("Řetězárna", "20000000");
    // An editor that is started and cancelled still uses up a number: 000003 goes here, so the
    // next supplier stored is 000004. The F4 above, on an empty list, started a new supplier,
    // 000002.
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F2);
    fillSupplier("Rýč a syn", "10000000");
    keys.screenshot("suppliers");
    EXPECT_THAT(rowsOf(Dodavatele(database), {"DOD_KOD", "DOD_JED"}), ElementsAre("000002|0001", "000004|0001"));

    const std::vector<std::tuple<int, QString, QString>> searches{
        {0, "ř", "Řetězárna"}, {1, "1", "Rýč a syn"}, {2, "000002", "Řetězárna"}};
    for (const auto& [way, text, found] : searches) {
        keys.press(Qt::Key_F5);
        keys.press(Qt::Key_Down, way);
        keys.type("\n" + text + "\n\n");
        EXPECT_EQ(grid.selected("DOD_FIR"), found) << text;
    }
}

TEST_F(SupplierWindows, WithoutANumberNoSupplierIsStarted) {
    // With each UPDATE failing no number can be drawn, so F2 must end in the message and leave the
    // list in front.
    const Fault fault(database, [](const QString& sql) { return sql.startsWith("UPDATE"); });
    keys.press(Qt::Key_F2);
    keys.expectMessage("Zákazník uzamčen jinou stanicí");
    keys.expectWindow("Přehled dodavatelů");
    EXPECT_EQ(Dodavatele(database).count(), 0);
}

} // namespace
