/*
 * Plays a storekeeper working through the stock overview, its variants and journal, the service
 * menu and the code lists. Tests act through keys and clicks, then compare what the grids show
 * with what the database holds. Tests that share the default setup use a common fixture, those
 * that need their own configuration build a clerk themselves, and the correction of a card runs
 * once per database engine.
 */
#include "catalogue/StockFirm.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Faults.h"
#include "support/keys/GridReader.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr auto overview = "Přehled skladu Brelinda";
constexpr auto numberField = "Císlo položky skladu ( 6 čísel )";

struct Storekeeper : Clerk {
    using Clerk::Clerk;

    void openStock() { keys.menu({"Přehledy", "Přehled skladu"}); }
    // The way is the number of Down presses in the list that F5 opens, so 0 takes the first entry.
    // In the stock overview 0, 1 and 2 search by name, card number and price; in the journal 0
    // searches by document number.
    void search(int way, const QString& text) {
        keys.press(Qt::Key_F5);
        keys.press(Qt::Key_Down, way);
        keys.enter();
        keys.enter(text);
    }

    GridReader grid{keys};
};

struct StockOverview : testing::Test, Storekeeper {};

TEST_F(StockOverview, ACardWithASecondVariantIsMadeByKeysAlone) {
    keys.press(Qt::SHIFT | Qt::Key_F1);
    keys.press(Qt::Key_F4);
    keys.expectWindow(overview);
    keys.press(Qt::Key_F2);
    // The last Enter leaves Výrobce empty, which opens the list of manufacturers. After the Escape
    // below, another empty Enter opens it again.
    keys.type("A00001\nPodlážka\n\n");
    keys.expectWindow("Přehled výrobců");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Výrobce");
    keys.enter();
    keys.press(Qt::Key_F2);
    keys.type("OCK\nOcel Kladno\n\n");
    keys.press(Qt::Key_Return);
    keys.fill("Hmotnost v kg", "12,5");
    keys.screenshot("item-page-1");
    keys.type("\n\n\n");
    EXPECT_EQ(keys.focused(), "Druh sortimentu");
    keys.tabTo("Pozn.");
    keys.screenshot("item-page-2");
    keys.type("dřevo\n400\n700\n");
    keys.press(Qt::Key_Delete);
    keys.screenshot("item-page-3");
    keys.pressButton("Zapiš");
    EXPECT_EQ(grid.selected("Karta"), "A00001");
    // OCK, 12,5, dřevo and 700 were entered above. The rate 21, the unit ks, the group 000 and the
    // final Ano were never typed, so they are what a new card starts with.
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_VYR", "SOR_DAN", "SOR_MJE", "SOR_HMO", "SOR_SKU", "SOR_POZ",
                                             "SOR_PC1", "SOR_PC2", "SOR_SKL"}),
                ElementsAre("OCK|21|ks|12,5|000|dřevo|700|0|Ano"));

    keys.press(Qt::Key_F11);
    keys.expectWindow("Přehled variant karty A00001");
    keys.press(Qt::Key_F12);
    keys.screenshot("price-history");
    EXPECT_THAT(grid.column("Nová NC"), ElementsAre("400,00"));
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F2);
    keys.enter("450");
    keys.pressButton("Zapiš");
    keys.screenshot("variants");
    EXPECT_THAT(grid.column("Var."), ElementsAre("01", "02"));
    // Nothing has been posted to stock for either variant, and the average comes out as the plain
    // mean: (400 + 450) / 2 = 425.
    keys.press(Qt::Key_F11);
    keys.expectMessage("Průměrná skladová cena ( vážený průměr ) je       425,00");
}

TEST_F(StockOverview, AFaultyNewCardKeepsItsEditorOpenAndWritesNothing) {
    addItem(database);
    // A snapshot of the whole database, so that a row left behind in any table by the refused
    // saves shows up below.
    const QStringList before = contentsOf(database);
    openStock();
    keys.press(Qt::Key_F2);
    // Five characters, one short of a card number. The number of the existing card, entered next,
    // is refused in the same field.
    keys.enter("12345");
    keys.expectMessage("Číslo není šestimístné !");
    keys.enter(frame);
    keys.expectMessage("Toto číslo již existuje !");
    EXPECT_EQ(keys.focused(), numberField);
    keys.enter("100002");

    keys.click("Ceny");
    // The name is still empty, so saving from the price page must lead back to the field on the
    // other page.
    keys.click("Zapiš");
    EXPECT_EQ(keys.focused(), "Název");
    keys.type("Spojka");
    keys.click("Ceny");
    keys.fill("Skladová cena", "1-2");
    keys.click("Zapiš");
    keys.expectMessage(" Chybný formát dat ");
    keys.enter("5");
    {
        // Makes the statements that mention prp0001 fail while the card is being saved. The
        // comparison after the block then requires that whatever was written before the failure is
        // gone too. The block ends the fault, so the next save can succeed from the editor that
        // stayed open.
        const Fault fault(database, [](const QString& sql) { return sql.contains("prp0001"); });
        keys.click("Zapiš");
        keys.takeMessage();
    }
    EXPECT_EQ(contentsOf(database), before);

    keys.click("Zapiš");
    EXPECT_EQ(grid.selected("Název"), "Spojka");
}

TEST_F(StockOverview, FindsByNameNumberAndPriceAndOpensThereAgain) {
    addItem(database, {.card = "100001", .name = "Cívka", .owned = 12500, .salePrice = 30});
    addItem(database, {.card = "100002", .name = "Chránič hrany bednění 2700 mm", .salePrice = 10});
    addItem(database, {.card = "ZB0001", .name = "Čep", .salePrice = 20});
    openStock();
    keys.screenshot("stock");
    // Czech order by name: Č follows C, and Ch is a letter of its own after H. That gives Cívka,
    // Čep, Chránič.
    EXPECT_THAT(grid.column("Karta"), ElementsAre("100001", "ZB0001", "100002"));
    search(0, "če");
    EXPECT_EQ(grid.selected("Karta"), "ZB0001");
    search(1, "100002");
    EXPECT_EQ(grid.selected("Karta"), "100002");
    // No card costs 15. Among 10, 20 and 30 the search stops at the next higher price, 20, which
    // belongs to ZB0001.
    search(2, "15");
    EXPECT_EQ(grid.selected("Karta"), "ZB0001");

    keys.press(Qt::Key_Escape);
    openStock();
    // The overview reopens in the price order of the last search, 10, 20, 30, and on the card that
    // was selected. The deletion below depends on this, as it removes ZB0001 without selecting it
    // again.
    EXPECT_THAT(grid.column("Karta"), ElementsAre("100002", "ZB0001", "100001"));
    keys.press(Qt::ALT | Qt::Key_F8);
    keys.expectMessage("Karta ZB0001 Čep odstraněna ");
    EXPECT_EQ(grid.selected("Karta"), "100001");
}

TEST_F(StockOverview, RightsGuardNewCardsNewVariantsAndCorrections) {
    addItem(database);
    denyRight(station, Right::NewItem);
    denyRight(station, Right::EditItem);
    openStock();
    EXPECT_FALSE(keys.isEnabled("F2 Nový") || keys.isEnabled("F4 Oprava"));
    // Neither key may open an editor, or F11 would not reach the list of variants. F2 is tried
    // there as well, so the one window check at the end covers all three refusals.
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_F4);
    keys.press(Qt::Key_F11);
    keys.press(Qt::Key_F2);
    keys.expectWindow("Přehled variant karty 100001");
}

TEST_F(StockOverview, TheJournalIsSeenByVariantAndSearchedWhole) {
    addItem(database);
    addVariant(database, {.variant = "02"});
    // Posted with the higher document number first, and on variant 02, so that the order of
    // posting differs from the order by number.
    ASSERT_TRUE(ZapisPohybuVarPuj(station, {frame, "02", "0000000007", JournalOperation::delivery, 100, 21, 3}));
    ASSERT_TRUE(ZapisPohybuVarPuj(station, {frame, "01", "0000000002", JournalOperation::delivery, 100, 21, 8}));
    openStock();
    keys.press(Qt::Key_F11);
    keys.press(Qt::Key_F10);
    keys.screenshot("variant-journal");
    EXPECT_THAT(grid.column("Doklad"), ElementsAre("0000000002"));
    // Closes the journal, the list of variants and the stock overview, one Escape each.
    keys.press(Qt::Key_Escape, 3);

    keys.menu({"Skladové pohyby - změna majetku"});
    keys.screenshot("journal");
    EXPECT_THAT(grid.column("Doklad"), ElementsAre("0000000007", "0000000002"));
    // There is no document 0000000003. The search sorts the journal by number and stops at the
    // next one up, 0000000007.
    search(0, "0000000003");
    keys.pressButton("Hledej");
    EXPECT_THAT(grid.column("Doklad"), ElementsAre("0000000002", "0000000007"));
    EXPECT_EQ(grid.selected("Doklad"), "0000000007");
}

TEST_F(StockOverview, TheServiceMenuDeletesOnlyAConfirmedCard) {
    addItem(database);
    keys.menu({"Vymazání karty sortimentu"});
    // "1" is not a whole card number, so a picker opens and the Return below takes the card it
    // offers.
    keys.enter("1");
    keys.press(Qt::Key_Return);
    keys.screenshot("card-deletion");
    EXPECT_TRUE(keys.shows("Rám lešení"));
    keys.press(Qt::Key_Escape);
    EXPECT_FALSE(data.GetLastSor());

    keys.menu({"Vymazání karty sortimentu"});
    keys.enter(frame);
    keys.pressButton("Start");
    keys.expectMessage("Karta 100001 Rám lešení odstraněna ");
    // Deleting the card must remove its stock rows as well.
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_KAV"}), IsEmpty());
}

TEST_F(StockOverview, CodeListsRefuseShortKindsNegativePricesAndUsedCodes) {
    keys.menu({"Druhy sortimentu"});
    keys.press(Qt::Key_F2);
    // Two digits are too few for a kind, so Enter does not leave the field.
    keys.enter("12");
    EXPECT_EQ(keys.focused(), "Číselný kod druhu");
    keys.click("Storno");
    keys.press(Qt::Key_Escape);

    keys.menu({"Skupiny sortimentu"});
    keys.press(Qt::Key_F2);
    // The negative price is refused on leaving its field, before anything is saved. The duplicate
    // code 000 comes to light only when the record is written.
    keys.type("000\nBednění\n-1\n");
    EXPECT_EQ(keys.focused(), "Cena manipulace bez DPH / Kg");
    keys.type("0,5\n\n");
    keys.expectMessage("Záznam s tímto klíčem již existuje");
    // The editor survives the refused save, so changing the code alone is enough to store the
    // group with its price of 0,5.
    keys.fill("Kód skupiny", "BED");
    keys.screenshot("group-editor");
    keys.pressButton("Zapiš");
    EXPECT_THAT(rowsOf(SortiSkup(database), {"SSK_SKU", "SSK_CMN"}), Contains("BED|0,5"));
}

TEST(StockOverviewNewCard, ProposesTheConfiguredHighRateAndTakesNoLongerAName) {
    Storekeeper clerk(db::Engine::SQLite, "Dan22=23");
    clerk.openStock();
    clerk.keys.press(Qt::Key_F2);
    EXPECT_EQ(clerk.keys.field("Sazba DPH"), "23");
    clerk.keys.type("A00002\n");
    // The field takes 30 characters, which is exactly the length of "Podlážka dřevěná smrková 2,5
    // m". The rest of the typed name is dropped.
    clerk.keys.type("Podlážka dřevěná smrková 2,5 m, třída A");
    EXPECT_EQ(clerk.keys.field("Název"), "Podlážka dřevěná smrková 2,5 m");
    clerk.keys.click("Storno");
}

TEST(StockOverviewVariant2, ShowsThePricesOf2007InPlaceOfTheDayPrices) {
    // The setting has to be there when the program starts, so this test builds its own clerk and
    // does not use the fixture.
    Storekeeper clerk(db::Engine::SQLite, "UserRequestType=2");
    clerk.openStock();
    EXPECT_THAT(clerk.grid.titles(), testing::IsSupersetOf({"Pr. 2007", "Naj.2007"}));
    EXPECT_THAT(clerk.grid.titles(), Not(Contains("PC Int./den")));
}

struct CardCorrection : testing::TestWithParam<db::Engine>, Storekeeper {
    CardCorrection() : Storekeeper(GetParam()) {}
};
ON_BOTH_ENGINES(CardCorrection);

TEST_P(CardCorrection, KeepsWhatAnotherStationPostedMeanwhile) {
    addItem(database, {.owned = 10});
    openStock();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(keys.focused(), "Název");
    EXPECT_FALSE(keys.isEnabled("Sazba DPH"));
    keys.type("Rám ocelový");
    keys.click("Ceny");
    keys.screenshot("item-correction");
    keys.click("Varianty NC");
    keys.expectWindow("Přehled variant karty 100001");
    keys.press(Qt::Key_Escape);

    // Posted while the correction editor is open, so the editor was filled when the stock was
    // still 10.
    ASSERT_TRUE(ZapisPohybuVarPuj(*secondStation(), moving(JournalOperation::delivery, 5)));
    keys.click("Zapiš");
    keys.expectWindow(overview);
    // The stock must be 10 + 5 = 15 beside the new name. Writing back the whole card as the editor
    // first read it would return it to 10.
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_NAC", "SOR_MAJ", "SOR_DAN"}), ElementsAre("Rám ocelový|15|21"));
    EXPECT_BALANCED(database);
}

} // namespace
