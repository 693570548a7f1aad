/*
 * Sells frames through the sale invoice windows by keys and buttons, and checks the outcome in the
 * grid, the stored headers, the branch's holding and the printouts. A test either puts frames on
 * rent first or takes a customer who has none, since that decides the limit on the quantity: what
 * the branch holds, or else the stock. One typed quantity may be split over the card's variants
 * into several lines. The helpers sell and change both start and end in the open invoice, so they
 * can be chained, while openSales starts from the main window.
 */
#include "../rental/RentalCounter.h"

#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "invoicing/SaleLines.h"

using testing::ElementsAre;

namespace {

/// The frames lie in three variants of the rental store: 10, none and 5 of them.
struct SaleInvoice : RentalCounter {
    static inline const QString saleList = "Přehled vydaných faktur - odprodej z pronájmu";
    static inline const QString saleWindow = "Faktura vydaná odběrateli - odprodej z pronájmu";
    static inline const QString lineDialog = "Editace položky faktury";

    SaleInvoice() {
        // Variant 01 is there already. The stock prices differ so that a price worked out from one
        // of them shows which variant was used.
        addVariant(database, {.card = frame, .variant = "02", .stockPrice = 620});
        addVariant(database, {.card = frame, .variant = "03", .stockPrice = 650, .owned = 5});
    }

    void openSales() { keys.press(Qt::SHIFT | Qt::Key_F6); }

    /// By Enter alone, from the card through the percent, the price and the quantity to "Zapiš".
    void sell(const QString& card, const QString& count) {
        keys.press(Qt::Key_F2);
        keys.expectWindow(lineDialog);
        // The first Enter leaves the card, the next two keep the percent and the price as
        // proposed, and the three after the count end with the line written.
        keys.type(card + "\n\n\n" + count + "\n\n\n");
        keys.expectWindow(saleWindow);
    }

    /// The current line, by F4.
    void change(const QString& count) {
        keys.press(Qt::Key_F4);
        keys.expectWindow(lineDialog);
        // The count goes to whichever field has the focus, so that is checked before typing.
        EXPECT_EQ(keys.focused(), "Počet kusů");
        keys.type(count + "\n\n\n");
        keys.expectWindow(saleWindow);
    }

    QStringList sales() { return rowsOf(FakOdpro(database), {"HLA_DO1", "HLA_ODB", "HLA_CUH", "HLA_FHV", "HLA_DZP"}); }
};

TEST_F(SaleInvoice, IsSoldOverTheVariantsChangedAndReopenedByKeys) {
    openContracts();
    startDocument();
    // Twelve on rent is the ceiling for the sale below: 13 is refused and 11 passes.
    lend(frame, "12");
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);

    // The invoice takes the contract's number, and each shows only its own lines.
    overwrite(data.ffCiselnik.CIS_FAO, QString("0001000000"));
    // The contract has used 0001000001 and the counter has just been put back, so the invoice gets
    // 0001000001 too.
    openSales();
    keys.expectWindow(saleList);
    keys.press(Qt::Key_F2);
    keys.expectWindow(saleWindow);
    keys.type(customer + "\n\n");
    EXPECT_FALSE(keys.isEnabled("Ceník prodejních cen"));
    EXPECT_EQ(keys.field("Ceník prodejních cen"), "E");
    keys.fill("Datum DZP", "10.03.2024");
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(keys.field("Datum DZP"), "10.03.2024") << "leaving the field keeps the typed date";

    keys.press(Qt::Key_F2);
    keys.expectWindow(lineDialog);
    keys.type(frame + '\n');
    // 12 are on rent, and the stock of 15 is 10 + 0 + 5 over the three variants.
    EXPECT_EQ(keys.field("Zapůjčeno kusů") + '|' + keys.field("Zásoba na skladě") + '|' + keys.field("Ceníková cena"),
              "12|15|   1000,00");
    keys.screenshot("sale-line");
    keys.type("\n\n13\n");
    EXPECT_EQ(keys.focused(), "Počet kusů") << "more than the branch has on rent";
    // The refused 13 is still in the field, so it is selected for 11 to replace it.
    keys.press(Qt::CTRL | Qt::Key_A);
    keys.type("11\n\n\n");
    keys.expectWindow(saleWindow);
    // 11 takes all 10 of variant 01, passes over the empty 02 and takes the last one from 03.
    EXPECT_THAT(grid.column("Var."), ElementsAre("01", "03"));
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("10", "1"));
    keys.screenshot("sale-invoice");

    grid.click("01");
    change("8");
    grid.click("03");
    change("2");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("8", "2"));
    // 12 on rent less the 8 + 2 sold.
    EXPECT_EQ(branchHolding(database, customer, "001", frame), 2);

    // F8 closes and prints the invoice and its delivery note.
    keys.press(Qt::Key_F8);
    keys.expectWindow("Výběr typu dokladu pro tisk");
    keys.press(Qt::Key_F8);
    keys.expectWindow(saleList);
    // Printouts are taken in the order they were made, the invoice before the delivery note. Both
    // must be taken here, or the check further down that no job is left would fail.
    const Printed invoice = printouts.take();
    invoice.screenshot("sale-invoice-print");
    EXPECT_THAT(invoice.lineWith("Rám lešení").toStdString(), testing::HasSubstr("8"));
    printouts.take().screenshot("sale-delivery-note-print");
    // 10 pieces at 1000 are 10000, and 21 % tax makes 12100.
    EXPECT_THAT(sales(), ElementsAre("0001000001|0000002|12100|0|10.03.2024"));
    keys.press(Qt::Key_F8);
    keys.expectWindow("Výběr typu dokladu pro tisk");
    keys.press(Qt::Key_Escape);
    EXPECT_TRUE(printouts.jobs.empty());
    keys.press(Qt::Key_F4);
    keys.expectWindow(saleWindow);
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("8", "2"));
    EXPECT_TRUE(keys.shows("Cenik prodejních cen bez DPH"));
    EXPECT_FALSE(keys.isEnabled("Datum DZP"));
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);

    // The sale lowered the branch's holding, but the contract of the same number still shows its
    // one line of 12.
    openContracts();
    keys.press(Qt::Key_F4);
    keys.expectWindow(contractWindow);
    EXPECT_EQ(keys.field("Zápůjčka číslo"), "0001000001");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("12"));
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
    expectMainWindow();
}

TEST_F(SaleInvoice, TheSpinButtonsStepThePercentAndTheQuantityUpToWhatTheBranchHas) {
    addRentalDocument(station, {.lines = {{frame, 2}}});
    openSales();
    keys.press(Qt::Key_F2);
    keys.type(customer + "\n\n");
    keys.press(Qt::Key_F2);
    keys.expectWindow(lineDialog);
    keys.type(frame + '\n');
    // The step raises the percent to 1 at once, but the price waits for Enter: 1000 less 1 % is
    // 990.
    keys.press(Qt::CTRL | Qt::Key_Up);
    EXPECT_EQ(keys.field("Sleva v %") + '|' + keys.field("Prodejní cena kus"), "1|1000") << "until the field is left";
    keys.type("\n");
    EXPECT_EQ(keys.field("Prodejní cena kus"), "990");
    keys.type("\n1\n");

    // Tab from the last field reaches the spin buttons, whose arrows the keys press.
    keys.press(Qt::Key_Tab);
    // Two up and one down from 1 give 2, and here the price follows without leaving the field:
    // 1000 less 2 % is 980.
    keys.press(Qt::Key_Up, 2);
    keys.press(Qt::Key_Down);
    EXPECT_EQ(keys.field("Sleva v %") + '|' + keys.field("Prodejní cena kus"), "2|980");
    keys.press(Qt::Key_Tab);
    // Three steps from 1 would reach 4, but the 2 on rent stop them.
    keys.press(Qt::Key_Up, 3);
    EXPECT_EQ(keys.field("Počet kusů"), "2") << "no more than the branch has on rent";
    keys.press(Qt::Key_Escape);
    keys.expectWindow(saleWindow);
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
    expectMainWindow();
}

TEST_F(SaleInvoice, AMarkUpCustomerBuysAVariantWithoutRent) {
    addCustomer(database, {.code = "0000003", .name = "Lešení Král", .discount = 10});
    Odberatele marksUp(database);
    marksUp.find(marksUp.KOD, "0000003");
    marksUp.edit();
    // With this value the invoice window labels the percent as a mark-up, and the customer's 10 is
    // added to the stock price instead of taken off a list price.
    marksUp.EXT_KAL = "B";
    marksUp.post();

    keys.click("Odprodej");
    keys.expectWindow(saleList);
    keys.press(Qt::Key_F2);
    keys.type("0000003\n\n");
    EXPECT_TRUE(keys.shows("Přirážka v % k nákupní ceně"));
    keys.press(Qt::Key_F2);
    keys.expectWindow(lineDialog);
    keys.type(frame + '\n');
    EXPECT_EQ(keys.field("Zásoba na skladě"), "15") << "the card's variants";
    keys.type("03\n");
    // 650, the stock price of variant 03, plus 10 % is 715.
    EXPECT_EQ(keys.field("Zásoba na skladě") + '|' + keys.field("Prodejní cena kus"), "5|715") << "the variant's";
    keys.screenshot("sale-markup-line");
    // The quantity is held against the 15 of the whole card, not the 5 of the chosen variant.
    keys.type("\n\n16\n");
    keys.expectMessage("Na skladě je pouze 15 kusů");
    keys.press(Qt::CTRL | Qt::Key_A);
    keys.type("2\n\n\n");
    keys.expectWindow(saleWindow);
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("2"));
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
    expectMainWindow();
}

TEST_F(SaleInvoice, StornoClosesAChangeWhateverItsQuantity) {
    addRentalDocument(station, {.lines = {{frame, 2}}});
    openSales();
    keys.press(Qt::Key_F2);
    keys.type(customer + "\n\n");
    sell(frame, "2");
    keys.press(Qt::Key_F4);
    keys.expectWindow(lineDialog);
    keys.press(Qt::CTRL | Qt::Key_A);
    // 5 is more than the 2 on rent. No Enter follows, so the button is clicked with the excessive
    // count still in the field.
    keys.type("5");
    keys.click("Storno");
    keys.expectWindow(saleWindow);
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("2"));
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
    expectMainWindow();
}

} // namespace
