/*
 * Checks how often the customers' table is queried while a sale invoice or a credit note is filled
 * in. A statement hook on the fixture's database counts the matching statements in reads; a test
 * sets it to 0 just before the step it measures and compares it afterwards. sell() and credit()
 * type straight through the line dialog, so they depend on the order of its fields.
 */
#include "../rental/RentalCounter.h"

#include "core/tables/Partners.h"

using testing::ElementsAre;

namespace {

/// Counts the statements that read the customers' table.
struct CustomerReads : RentalCounter {
    static inline const QString saleWindow = "Faktura vydaná odběrateli - odprodej z pronájmu";
    static inline const QString creditNoteWindow = "Dobropis vydaný  odběrateli";

    CustomerReads() {
        // The table name is fetched once, when the hook is made; a statement counts if its text
        // contains that name in any letter case.
        database.setStatementHook([this, customers = Odberatele(database).name()](const QString& sql) {
            if (sql.contains(customers, Qt::CaseInsensitive)) ++reads;
        });
    }
    // The hook captures this, and database outlives the members of this struct, so the hook has to
    // go before reads does.
    ~CustomerReads() override { database.setStatementHook({}); }

    /// By Enter alone, through the percent, the price and the quantity to "Zapiš".
    void sell(const QString& count) {
        keys.press(Qt::Key_F2);
        keys.expectWindow("Editace položky faktury");
        keys.type(frame + "\n\n\n" + count + "\n\n\n");
        keys.expectWindow(saleWindow);
    }
    /// By Enter alone, from the card and its variant through the quantity, the percent and the price to "Zapiš".
    void credit(const QString& count) {
        keys.press(Qt::Key_F2);
        keys.expectWindow("Editace položky dobropisu");
        keys.type(frame + "\n01\n" + count + "\n\n\n\n\n");
        keys.expectWindow(creditNoteWindow);
    }

    int reads = 0;
};

TEST_F(CustomerReads, ASaleInvoiceReadsItsCustomerOnceAsItIsEnteredAndAsTheInvoiceOpens) {
    // Five rented frames cover the 3 pieces sold at first and the 4 after the change.
    addRentalDocument(station, {.lines = {{frame, 5}}});
    keys.press(Qt::SHIFT | Qt::Key_F6);
    keys.expectWindow("Přehled vydaných faktur - odprodej z pronájmu");
    keys.press(Qt::Key_F2);
    reads = 0;
    keys.type(customer + "\n\n");
    sell("2");
    EXPECT_EQ(reads, 1) << "as the customer was entered; the first line reads it no more";
    reads = 0;
    sell("1");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("2", "1"));
    EXPECT_EQ(reads, 0) << "nor does a later one";
    keys.press(Qt::Key_Escape);

    reads = 0;
    keys.press(Qt::Key_F4);
    keys.expectWindow(saleWindow);
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("3")) << "the journal's rows of one variant";
    keys.press(Qt::Key_F4);
    keys.expectWindow("Editace položky faktury");
    // Selects the old 3, so that the typed 4 replaces it instead of joining its digits.
    keys.press(Qt::CTRL | Qt::Key_A);
    keys.type("4\n\n\n");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("4"));
    EXPECT_EQ(reads, 1) << "as the stored invoice opened";
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
    expectMainWindow();
}

TEST_F(CustomerReads, ACreditNoteReadsItsCustomerOnceAsItIsEntered) {
    keys.menu({"Doklady", "Dobropisy"});
    keys.expectWindow("Přehled vydaných dobropisů");
    keys.press(Qt::Key_F2);
    keys.expectWindow(creditNoteWindow);
    reads = 0;
    keys.type(customer + "\n\n");
    credit("2");
    credit("1");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("2", "1"));
    // The count was not reset between the lines, so this one read covers the customer's entry and
    // both lines.
    EXPECT_EQ(reads, 1);
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
    expectMainWindow();
}

} // namespace
