/*
 * Exercises the registers of repair shops and bulk cards through their windows, and compares the
 * stored rows with what was typed. Both fixtures seed the items or partners that the codes refer
 * to, and the tests then walk through creating, correcting, abandoning and searching. The pickers
 * are also run directly with keys.start, which lets the test go on pressing keys while the window
 * is open.
 */
#include "core/tables/BulkCards.h"
#include "core/tables/Counters.h"
#include "core/tables/Firm.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"
#include "windows/rental/BulkCards.h"
#include "windows/rental/RepairShops.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Supplies one customer with a branch for external shops and one unit for internal ones, so that a
// valid code exists for either type.
struct RepairShops : ClerkTest {
    RepairShops() {
        addCustomer(database);
        addBranch(database);
        addUnit(database, {.code = "0002"});
    }

    QStringList shops() {
        return rowsOf(Opravny(database), {"OPR_KOD", "OPR_NAC", "OPR_TYP", "OPR_EXT", "OPR_EXP", "OPR_ORG"});
    }
    // Reads the counter from the table on each call, so it shows whether a number has really been
    // used up.
    int counter() { return Ciselnik(database).CIS_OPR; }

    GridReader grid{keys};
};

TEST_F(RepairShops, AShopIsNumberedWhenStoredAndKeepsOnlyTheFieldsOfItsType) {
    keys.menu({"Číselníky", "Opravny"});
    keys.expectWindow("Přehled opraven");
    keys.press(Qt::Key_F4); // nothing to correct yet
    keys.press(Qt::Key_F2);
    keys.enter("Kovárna");
    // Leaving the editor stores no shop and takes no number, so the first stored one still gets 1.
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(shops(), IsEmpty());
    EXPECT_EQ(counter(), 0);

    keys.press(Qt::Key_F2);
    // A new shop starts as an external one, which leaves the internal unit closed to entry.
    EXPECT_FALSE(keys.isEnabled("Vnitř.jed."));
    keys.enter("Kovárna");
    keys.enter(); // on the chosen type: to the customer
    keys.enter("9");
    keys.expectWindow("Přehled odběratelů");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Odběr.");
    keys.enter("0000002");
    // 009 is no branch of this customer. Looking it up and leaving the picker without a choice
    // clears the field instead of keeping the unknown code.
    keys.type("009");
    keys.lookUp("Pob.");
    keys.expectWindow("Přehled distr. míst 0000002");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.field("Pob."), "");
    keys.enter("002");
    keys.screenshot("repair-shop");
    keys.enter(); // "Zapiš"
    keys.screenshot("repair-shops");
    EXPECT_THAT(shops(), ElementsAre("1|Kovárna|1|0000002|002|"));

    keys.press(Qt::Key_F4);
    keys.tabTo("Externí opravna ( odběratel )");
    // Changing the type empties the fields of the old one at once, so the stored row cannot hold a
    // customer and a unit together.
    keys.press(Qt::Key_Down);
    EXPECT_TRUE(keys.isEnabled("Vnitř.jed."));
    EXPECT_EQ(keys.field("Odběr."), "");
    keys.enter(); // on the chosen type: to the unit
    keys.enter("0002");
    keys.enter();
    EXPECT_THAT(shops(), ElementsAre("1|Kovárna|2|||0002"));
    // A correction keeps the shop's number, so the counter stays at 1.
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(grid.selected("Kod"), "1");
}

TEST_F(RepairShops, ZapisByTheMouseChecksTheCodesOfTheChosenTypeThatWerePassedBy) {
    keys.menu({"Číselníky", "Opravny"});
    keys.press(Qt::Key_F2);
    keys.type("Kovárna");
    // A click reaches the button without passing through the code fields, so their checks have to
    // run again on storing. They stop at the first unfilled code: the customer, then the branch.
    keys.click("Zapiš");
    keys.expectWindow("Přehled odběratelů");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Odběr.");
    EXPECT_THAT(shops(), IsEmpty());
    keys.enter("0000002");
    keys.click("Zapiš"); // the branch, still empty
    keys.expectWindow("Přehled distr. míst 0000002");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Pob.");
    keys.type("002");
    keys.click("Zapiš");
    EXPECT_THAT(shops(), ElementsAre("1|Kovárna|1|0000002|002|"));

    keys.press(Qt::Key_F4);
    keys.click("Interní opravna ( vnitřní jednotka )");
    keys.click("Zapiš");
    keys.expectWindow("Přehled vnitřních poboček");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Vnitř.jed.");
    // The change of type was never stored, so leaving the editor keeps the external shop as it
    // was.
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(shops(), ElementsAre("1|Kovárna|1|0000002|002|"));
}

TEST_F(RepairShops, ThePickerChoosesInTheCallersOrder) {
    Opravny shop(database);
    for (const char* name : {"Zámečník", "Autodílna"}) {
        shop.append();
        // The appended row is not counted until it is posted, so the codes come out as 1 for the
        // first name and 2 for the second.
        shop.OPR_KOD = QString::number(shop.count() + 1);
        shop.OPR_NAC = name;
        shop.post();
    }
    bool isChosen = false;
    // The picker lists the shared table in whatever order the caller has set, so the order by name
    // has to be chosen before it opens.
    DataPujc->ffOpravny.use(DataPujc->ffOpravny.NAC);
    DataPujc->ffOpravny.first();
    keys.start([&] { isChosen = TPrehledOpraven(&mainWindow).choose(); });
    EXPECT_THAT(grid.column("Název opravny"), ElementsAre("Autodílna", "Zámečník"));
    keys.press(Qt::Key_Down);
    keys.enter();
    EXPECT_TRUE(isChosen);
    // By name the second row is Zámečník, which was stored first and has the code 1. The shared
    // table is left on the chosen row for the caller.
    EXPECT_EQ(DataPujc->ffOpravny.OPR_KOD, "1");
}

// The two stocks, 10 and 100, are far enough apart to show which component limits the number of
// sets.
struct BulkCards : ClerkTest {
    BulkCards() {
        addItem(database, {.card = "100001", .name = "Rám", .owned = 10});
        addItem(database, {.card = "100002", .name = "Podlážka", .owned = 100});
        keys.press(Qt::SHIFT | Qt::Key_F4);
        keys.expectWindow("Prřehled hromadných karet");
    }

    QStringList cards() { return rowsOf(HroKar(database), {"HKA_HKA", "HKA_NAC"}); }
    QStringList components() { return rowsOf(HroKarPol(database), {"HKP_HKA", "HKP_KAV", "HKP_NAC", "HKP_KUS"}); }

    // Works for a card already filled in, as F2 opens no component before there is a number and a
    // name.
    void addComponent(const QString& card, const QString& count) {
        keys.press(Qt::Key_F2);
        keys.expectWindow("Hromadná karta - Skutečná karta");
        keys.enter(card);
        keys.enter(count);
        keys.enter(); // "Zapiš"
    }

    GridReader grid{keys};
};

TEST_F(BulkCards, ANewCardIsStoredWithItsFirstComponentOnly) {
    keys.press(Qt::Key_F2);
    keys.expectWindow("Hromadná karta editace");
    keys.press(Qt::Key_F2); // no number and name yet
    keys.enter("H00001");
    keys.enter("Věž");
    keys.press(Qt::Key_F10);
    keys.press(Qt::Key_F4);
    keys.press(Qt::Key_F2);
    // The card is written together with its first component, so cancelling that component leaves
    // nothing in the table.
    keys.press(Qt::Key_Escape); // the first component cancelled
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(cards(), IsEmpty());

    keys.press(Qt::Key_F2);
    keys.enter("H00001");
    keys.enter("Věž");
    addComponent("100001", "3");
    // A count of 0 is accepted and stored, which the price and the number of sets below have to
    // cope with.
    addComponent("100002", "0");
    keys.screenshot("bulk-card-editor");
    EXPECT_THAT(cards(), ElementsAre("H00001|Věž"));
    EXPECT_THAT(components(), ElementsAre("H00001|100001|Rám|3", "H00001|100002|Podlážka|0"));
    keys.press(Qt::Key_F10);
    // The component with a count of 0 adds nothing, so the 6 comes from the 3 pieces of Rám, at 2
    // each.
    keys.expectMessage(" Cena denního pronájmu dle ceníku \"Ceník pronájmu C\" je 6");
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F2);
    keys.enter("H00001");
    keys.expectMessage("Hromasná karta s tímto číslem již existuje");
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F7);
    // Whole sets are counted: 10 pieces at 3 a set give 3. The component with a count of 0 sets no
    // limit.
    keys.expectMessage("Min. zasoba je 3");
    keys.screenshot("bulk-cards");
    keys.press(Qt::Key_Escape);

    keys.start([this] { TInfoHroKar(&mainWindow, "H00001").run(); });
    keys.expectWindow("Inforamce o stavu  zásoby ");
    EXPECT_THAT(grid.rows(), ElementsAre("100001 | Rám | 3 | 10", "100002 | Podlážka | 0 | 100"));
    keys.screenshot("bulk-card-stock");
    keys.press(Qt::Key_Escape);
    expectMainWindow();
}

TEST_F(BulkCards, AnExistingCardIsRenamedOnLeavingTheNameAndItsComponentsCorrected) {
    HroKar card(database);
    card.append();
    card.HKA_HKA = "H00002";
    card.HKA_NAC = "Lávka";
    card.post();
    // The card was written through the test's own table object, so the application's one is moved
    // onto it before the next key acts on its current row.
    data.ffHroKar.first();
    keys.press(Qt::Key_F7);
    // With no components there is nothing to limit the number of sets, and the message shows
    // 999999.
    keys.expectMessage("Min. zasoba je 999999");

    keys.press(Qt::Key_F4);
    EXPECT_FALSE(keys.isEnabled("Karta ( hrom. )"));
    keys.tabTo("Název položky");
    // Tab leaves the field, and that is when the new name is stored. Escape afterwards does not
    // take it back.
    keys.type("Lávka dlouhá\t");
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(cards(), ElementsAre("H00002|Lávka dlouhá"));

    keys.press(Qt::Key_F4);
    addComponent("100001", "4");
    keys.press(Qt::Key_F4);
    keys.expectWindow("Hromadná karta - Skutečná karta");
    // The item of a stored component is fixed, so its correction starts at the count.
    EXPECT_EQ(keys.focused(), "Počet kusů skutečné karty");
    keys.enter("2");
    keys.enter();
    addComponent("100002", "1");
    // The component just added is the current row, so 100002 goes and 100001 stays with its
    // corrected 2.
    keys.press(Qt::Key_Delete);
    keys.answer("Skutečně vymazat položku z hromadné karty ?", "Ano");
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(cards(), ElementsAre("H00002|Lávka dlouhá"));
    EXPECT_THAT(components(), ElementsAre("H00002|100001|Rám|2"));
    keys.press(Qt::Key_F4);
    keys.press(Qt::Key_F4); // a component corrected first: the name stays as it is from then on too
    keys.expectWindow("Hromadná karta - Skutečná karta");
    keys.press(Qt::Key_Escape);
    EXPECT_FALSE(keys.isEnabled("Název položky"));
    keys.press(Qt::Key_Escape);

    card.append();
    card.HKA_HKA = "H00001";
    card.HKA_NAC = "Arch";
    card.post();
    // H00001 "Arch" comes first by number and by name alike, so ending on H00002 shows that the
    // search has moved. The lower-case "lávka" also shows that case is ignored and the start of
    // the name is enough.
    data.ffHroKar.first();
    keys.press(Qt::Key_F5);
    keys.expectWindow("Hledej položku databáze");
    keys.enter(); // from the way of searching to the text
    keys.type("lávka\n");
    EXPECT_EQ(grid.selected("Karta"), "H00002");
}

} // namespace
