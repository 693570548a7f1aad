/*
 * Tests the lookups behind a card field and a variant field, using a small editor with those two
 * fields and a price. The fixture stores three cards and opens the editor, so each test begins
 * with the focus in the card field. A known code passes straight through, while an unknown or
 * empty one opens a picker whose choice flows back into the fields.
 */
#include "windows/catalogue/items/ItemLookups.h"
#include "platform/ui/Editor.h"
#include "support/clerk/Clerk.h"
#include "support/keys/GridReader.h"

namespace {

using testing::ElementsAre;

struct LineEditor : ui::Editor {
    LineEditor() : Editor(nullptr, "Řádek") {
        ui::Edit& card = form().edit("Karta", ui::Kind::Text, 6);
        ui::Edit& variant = form().edit("Varianta", ui::Kind::Text, 3);
        ui::Edit& price = form().edit("Cena", ui::Kind::Number);
        itemField(card);
        // The callback reads the price from the shared stock record, so it relies on the lookup
        // having placed that record on the chosen variant.
        variantField(variant, card, [&price] { price.setNumber(Data->ffSklad.SKL_SNC); });
    }
};

struct ItemLookups : ClerkTest {
    ItemLookups() {
        addItem(database, {.card = "100001", .name = "Rám lešení", .owned = 5});
        addItem(database, {.card = "100002", .name = "Čep", .stockPrice = 12});
        addItem(database, {.card = "ZB0001", .name = "Žebřík"});
        keys.start([] { LineEditor().run(); });
    }

    GridReader grid{keys};
};

TEST_F(ItemLookups, KnownCodesAreTakenAtOnceAndOthersArePicked) {
    keys.enter("100002");
    keys.enter("01");
    EXPECT_EQ(keys.field("Cena"), "12");

    keys.click("Karta");
    keys.enter("999999");
    keys.expectWindow("Přehled položek sortimentu");
    keys.screenshot("item-picker");
    EXPECT_GT(keys.front().width(), defaultSize(WindowSize::PrsWidth)) << "the free quantity is out of sight";
    EXPECT_THAT(grid.column("Název"), ElementsAre("Čep", "Rám lešení", "Žebřík"));
    // Moving the selection before Escape shows that leaving the picker takes nothing over.
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Karta");

    keys.enter("1");
    EXPECT_EQ(grid.selected("Karta"), "100001");
    keys.press(Qt::Key_F5);
    // The first Enter accepts the offered way of searching, and "že" then finds Žebřík.
    keys.type("\nže\n");
    keys.press(Qt::Key_Return);
    EXPECT_EQ(keys.field("Karta"), "ZB0001");
    EXPECT_EQ(keys.focused(), "Varianta");
}

TEST_F(ItemLookups, AVariantNeedsItsCard) {
    keys.enter("100001");
    // Emptied directly, not by keys, so the variant lookup meets a missing card without the card
    // field's own picker opening first.
    static_cast<ui::Edit&>(keys.control("Karta")).set("");
    keys.lookUp("Varianta");
    keys.expectMessage("Nejprve je třeba vybrat sortiment !");
    EXPECT_EQ(keys.focused(), "Karta");
}

TEST_F(ItemLookups, ANewVariantIsMadeInThePickerAndNeedsAPrice) {
    keys.enter("100001");
    keys.enter();
    keys.expectWindow("Přehl. nák. cen");
    keys.press(Qt::CTRL | Qt::Key_Delete);
    keys.answer("Delete record?", "Ano");
    keys.expectMessage("Variantu 01 nelze odstranit, protože má zásobu");

    keys.press(Qt::Key_F2);
    // An empty price and a negative one both keep the focus in the field. The 0,01 entered
    // afterwards is accepted.
    for (const char* refused : {"", "-1"}) {
        keys.enter(refused);
        EXPECT_EQ(keys.focused(), "Skladová cena varianty");
    }
    keys.enter("0,01");
    keys.screenshot("variant-editor");
    keys.type("\n\n");
    keys.screenshot("variant-picker");
    EXPECT_THAT(grid.column("Var."), ElementsAre("01", "02"));
    keys.press(Qt::Key_Return);
    EXPECT_EQ(keys.field("Varianta"), "02");
    EXPECT_EQ(keys.field("Cena"), "0,01");
    // One stock row for each of the three cards, and one for the new variant 02.
    EXPECT_EQ(data.ffSklad.count(), 4);
}

TEST_F(ItemLookups, WithoutTheRightThePickerMakesNoVariant) {
    // The editor is already open at this point, but the picker opens only afterwards and must
    // respect the missing right.
    denyRight(station, Right::NewItem);
    keys.enter("100001");
    keys.enter();
    keys.press(Qt::Key_F2);
    keys.expectWindow("Přehl. nák. cen");
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(keys.focused(), "Varianta");
}

} // namespace
