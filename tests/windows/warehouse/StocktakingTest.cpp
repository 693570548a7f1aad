/*
 * Runs a stocktaking from the keyboard: counts are entered or imported, corrected, compared with
 * the booked stock, then closed and printed. Pieces entered for a card add to its line, while
 * correcting the line sets the counted state outright. The differences are valued at the selling
 * price, and closing turns a shortage into journal rows per variant. Both helpers rely on the
 * right window being in front: `openNew` starts from the main window and `count` from the
 * document.
 */
#include "core/tables/Stocktaking.h"
#include "core/tables/CodeLists.h"
#include "support/print/Printed.h"
#include "windows/warehouse/Storekeeper.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto list = "Přehled inventur skladu";
constexpr auto window = "Soupis inventurních položek skladu";
constexpr auto editor = "Inventura položka";
constexpr auto bolt = "100002";

/// Ten frames in two variants, and three bolts.
struct Counting : testing::TestWithParam<db::Engine>, Clerk {
    // Variant 01 holds fewer pieces than the shortage of 5 in the first test, so that shortage has
    // to reach into variant 02.
    Counting() : Clerk(GetParam()) {
        addItem(database, {.owned = 2});
        addVariant(database, {.variant = "02", .stockPrice = 500, .owned = 8});
        addItem(database, {.card = bolt, .name = "Šroub", .owned = 3, .salePrice = 10});
    }

    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    // The last, empty Enter confirms the line. The helper does not wait for the document window to
    // return, because a refused count brings up a message instead; the caller checks which one
    // happened.
    void count(const QString& card, const QString& pieces) {
        keys.press(Qt::Key_F2);
        keys.expectWindow(editor);
        keys.enter(card);
        keys.enter(pieces);
        keys.enter();
    }

    void openNew() {
        keys.menu({"Doklady", "Inventury skladu"});
        keys.expectWindow(list);
        keys.press(Qt::Key_F2);
        keys.expectWindow(window);
    }

    GridReader grid{keys};
    Printouts printouts;
};

} // namespace

TEST_P(Counting, AStocktakingIsCountedClosedAndPrinted) {
    openNew();
    keys.enter("Roční inventura");
    keys.enter("001");
    count(frame, "3");
    count(frame, "4");
    // Two counts of the same card share one line: 3 + 4 = 7.
    EXPECT_THAT(grid.column("IPO_SKL"), ElementsAre("7"));
    keys.press(Qt::Key_F4);
    keys.expectWindow(editor);
    EXPECT_EQ(keys.focused(), "Stav skladu");
    keys.screenshot("stocktaking-line");
    // Here the value replaces the 7 instead of adding to it.
    keys.enter("5");
    keys.enter();
    EXPECT_THAT(grid.column("IPO_SKL"), ElementsAre("5"));
    // (5 counted − 10 booked) × 1000 = −5000.
    EXPECT_EQ(keys.field("Diference v PC"), "-5 000,00");
    EXPECT_EQ(keys.field("Komentář"), "Roční inventura");
    keys.screenshot("stocktaking");

    keys.press(Qt::Key_F10);
    keys.expectWindow("Ukončení inventury ");
    keys.press(Qt::Key_Down, 2);
    keys.screenshot("stocktaking-closing");
    keys.pressButton("Prověď");
    keys.expectWindow(list);
    EXPECT_EQ(grid.selected("HLA_UZA"), "Uzavřeno");
    EXPECT_EQ(grid.selected("HLA_REF"), data.user.initials);
    keys.screenshot("stocktaking-list");
    // The shortage of 5 is taken from the variants in order: 01 gives up both its pieces, and 02
    // the remaining 3 of its 8.
    EXPECT_THAT(rowsOf(DenikPujc(database), {"DEN_IND", "DEN_OPE", "DEN_KUS"}), ElementsAre("01|010|-2", "02|010|-3"));

    keys.press(Qt::Key_F8);
    keys.expectWindow("Výběr tisku inventury");
    keys.screenshot("stocktaking-print");
    keys.enter();
    keys.enter();
    keys.pressButton("Tisk");
    const Printed printed = printouts.take();
    // The listing still compares against the 10 pieces booked before closing.
    EXPECT_EQ(printed.lineWith("100001"), "100001 | Rám lešení | 1000,00 | 10 | 5 | -5 | -5000,00");
    printed.screenshot("stocktaking-listing-1");
    keys.press(Qt::Key_Escape);
}

TEST_P(Counting, ACountThatWouldLeaveALineBelowZeroIsRefusedAndCanBeCorrected) {
    openNew();
    // A negative count is allowed as a correction, but not below zero: with nothing counted yet, 0
    // − 5 is refused. The editor keeps the card and the quantity, so only the number has to be
    // entered again.
    count(frame, "-5");
    keys.screenshot("stocktaking-count-refused");
    keys.expectMessage("Počet -5 nelze zapsat: fyzický stav by byl záporný (nyní 0 ks).");
    keys.expectWindow(editor);
    EXPECT_EQ(keys.focused(), "Přidat kusů");
    EXPECT_EQ(keys.field("Přidat kusů"), "-5");
    EXPECT_EQ(keys.field("Karta sortimentu"), frame);
    keys.screenshot("stocktaking-line-refused");
    keys.enter("3");
    keys.enter();
    EXPECT_THAT(grid.column("IPO_SKL"), ElementsAre("3"));

    count(frame, "-2"); // one of them counted twice
    EXPECT_THAT(grid.column("IPO_SKL"), ElementsAre("1"));
    // 1 − 2 would give −1, so the line has to stay at 1.
    count(frame, "-2");
    keys.expectMessage("Počet -2 nelze zapsat: fyzický stav by byl záporný (nyní 1 ks).");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(window);

    keys.press(Qt::Key_F4);
    keys.expectWindow(editor);
    // The limit also holds for a state set directly, where −1 is the new total and not a change.
    keys.enter("-1");
    keys.enter();
    keys.expectMessage("Počet -1 nelze zapsat: fyzický stav by byl záporný (nyní 1 ks).");
    EXPECT_EQ(keys.focused(), "Stav skladu");
    keys.press(Qt::Key_Escape);
    EXPECT_THAT(grid.column("IPO_SKL"), ElementsAre("1"));
    EXPECT_EQ(keys.field("Diference v PC"), "-9 000,00");
    keys.press(Qt::Key_Escape);
}

TEST_P(Counting, AnImportTakesTheCardsInAndAClosedStocktakingCanOnlyBePrinted) {
    openNew();
    keys.press(Qt::Key_Escape);
    keys.expectWindow(list);
    EXPECT_THAT(rowsOf(InveHlavPujc(database), {"HLA_DO1"}), IsEmpty());

    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_F3);
    keys.expectWindow("Výběr importu položek inventury");
    keys.press(Qt::Key_Down);
    keys.enter();
    EXPECT_EQ(keys.focused(), "Výrobce");
    keys.screenshot("stocktaking-import");
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F3);
    keys.enter();
    // The focus lands on the cancel button, so an Enter alone would not import; Tab moves on to
    // the button that does.
    EXPECT_EQ(keys.focused(), "Storno");
    keys.press(Qt::Key_Tab);
    keys.enter();
    keys.expectWindow(window);
    EXPECT_THAT(grid.column("IPO_KAV"), ElementsAre(frame, bolt));
    // Imported cards start with nothing counted, so all stock counts as missing: 10 × 1000 + 3 ×
    // 10 = 10030.
    EXPECT_EQ(keys.field("Diference v PC"), "-10 030,00");

    keys.press(Qt::Key_Space);
    keys.expectWindow("Varianty položky inventury");
    EXPECT_THAT(grid.column("IPS_IND"), ElementsAre("01", "02"));
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F2);
    // Saving without a card opens the item list, and leaving that list returns to the card field
    // with the editor still open.
    keys.click("Zapiš"); // no card yet
    keys.expectWindow("Přehled položek sortimentu");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(editor);
    EXPECT_EQ(keys.focused(), "Karta sortimentu");
    keys.press(Qt::Key_Escape);

    keys.press(Qt::Key_F10);
    keys.press(Qt::Key_Down);
    keys.pressButton("Prověď");
    keys.expectWindow(list);
    EXPECT_THAT(rowsOf(InveHlavPujc(database), {"HLA_TYP", "HLA_EDT"}), ElementsAre("002|Ano"));
    keys.press(Qt::Key_F4);
    keys.expectWindow(window);
    for (const QString button : {"F2 Nový", "F4 Oprava", "F3 Import", "F10 Uzavření"})
        EXPECT_FALSE(keys.isEnabled(button)) << button.toStdString();
    keys.press(Qt::Key_F8);
    keys.press(Qt::Key_Escape); // the print is cancelled, and the window closes all the same
    keys.expectWindow(list);
    keys.press(Qt::Key_Escape);
}

ON_BOTH_ENGINES(Counting);
